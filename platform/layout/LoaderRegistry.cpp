/*
 * Maps the class names used in layouts to the loaders that make their nodes. The constructor
 * enters the built-in ones, and later registrations add to them or replace them in the shared
 * instance. `LayoutReader` asks that instance twice: to check a whole layout, then for each node
 * it builds.
 */
#include "platform/layout/LoaderRegistry.h"

#include "platform/controls/Menu.h"
#include "platform/core/Singleton.h"
#include "platform/layout/ControlLoaders.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

LoaderRegistry::LoaderRegistry() {
    registerLoader(layout_class::kNode, make<NodeLoader>());
    registerLoader(layout_class::kLayer, make<LayerLoader>());
    registerLoader(layout_class::kColorLayer, make<ColorLayerLoader>());
    registerLoader(layout_class::kSprite, make<SpriteLoader>());
    registerLoader(layout_class::kNineSlice, make<NineSliceLoader>());
    registerLoader(layout_class::kProgressTimer, make<ProgressTimerLoader>());
    registerLoader(layout_class::kParticles, make<LoaderOf<ParticleSystem>>());
    registerLoader(layout_class::kLabel, make<LabelLoader>());
    registerLoader(layout_class::kButton, make<ButtonLoader>());
    registerLoader(layout_class::kSlider, make<SliderLoader>());
    registerLoader(layout_class::kEditBox, make<EditBoxLoader>());
    // Makes a `Menu` but takes its properties from the layer loader, so a layout can set its touch
    // flag.
    registerLoader(layout_class::kMenu, make<LoaderOf<Menu, LayerLoader>>());
    registerLoader(layout_class::kScrollView, make<ScrollViewLoader>());
    registerLoader(layout_class::kTableView, make<TableViewLoader>());
}

LoaderRegistry& LoaderRegistry::getInstance() {
    return immortal<LoaderRegistry>();
}

void LoaderRegistry::registerLoader(std::string_view className, Ref<NodeLoader> loader) {
    m_loaders.insert_or_assign(std::string(className), std::move(loader));
}

void LoaderRegistry::unregisterLoader(std::string_view className) {
    m_loaders.erase(std::string(className));
}

// The pointer is borrowed. Replacing or removing the name may destroy the loader, so
// `LayoutReader::build` holds a `Ref` while it uses one.
NodeLoader* LoaderRegistry::findLoader(std::string_view className) const {
    const auto entry = m_loaders.find(className);
    return entry != m_loaders.end() ? entry->second.get() : nullptr;
}

} // namespace engine
