/*
 * Makes the nodes that a layout asks for by class name, and enters the loaders that make them in
 * the engine's shared registry. Edit boxes and sliders are built on the empty frame and tables on
 * a fixed size, because a loader gets only a context here and the constructors want these
 * arguments at once. The registry must be filled before a layout that names one of these classes
 * is read.
 */
#include "Classes/widgets/FrameworkLoaders.h"

#include "Classes/layers/ZTouchEnabledLayerColor.h"
#include "Classes/resources/ZSourceCache.h"
#include "Classes/widgets/ZEditBox.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TableView.h"
#include "platform/layout/LoaderRegistry.h"
#include "platform/render/NineSlice.h"
#include "platform/render/Sprite.h"

namespace zolta {
namespace {

constexpr std::string_view kEmptyFrame = "ui_empty.png";
constexpr engine::Size kEditBoxSize{280, 32};
constexpr engine::Size kTableSize{240, 200};

// `Box` has to be constructible from a size and a background node. Both edit box loaders go
// through here, so the two kinds start out alike.
template <class Box>
engine::Ref<engine::Node> makeEditBox() {
    const auto background =
        engine::make<engine::NineSlice>(ZSourceCache::getInstance()->spriteFrameWithName(kEmptyFrame));
    const auto box = engine::make<Box>(kEditBoxSize, background);
    box->setZoomOnTouch(false);
    return box;
}

} // namespace

engine::Ref<engine::Node> ZPlainEditBoxLoader::createNode(const engine::LoadContext& /*context*/) {
    return makeEditBox<engine::EditBox>();
}

engine::Ref<engine::Node> ZEditBoxLoader::createNode(const engine::LoadContext& /*context*/) {
    return makeEditBox<ZEditBox>();
}

engine::Ref<engine::Node> ZPlainTableViewLoader::createNode(const engine::LoadContext& /*context*/) {
    return engine::make<engine::TableView>(kTableSize);
}

engine::Ref<engine::Node> ZPlainSliderLoader::createNode(const engine::LoadContext& /*context*/) {
    // Called once for each argument, so the slider's three parts are asked for separately instead
    // of one sprite being passed three times.
    const auto emptySprite = [] { return ZSourceCache::getInstance()->spriteWithFrameName(kEmptyFrame); };
    return engine::make<engine::Slider>(emptySprite(), emptySprite(), emptySprite());
}

void registerFrameworkLoaders() {
    using engine::LoaderOf;
    using engine::make;
    auto& registry = engine::LoaderRegistry::getInstance();
    registry.registerLoader(engine::layout_class::kEditBox, make<ZPlainEditBoxLoader>());
    registry.registerLoader(engine::layout_class::kTableView, make<ZPlainTableViewLoader>());
    registry.registerLoader(engine::layout_class::kSlider, make<ZPlainSliderLoader>());
    // These two need no `createNode` here: `LoaderOf` is given the node class together with the
    // engine loader to use for it.
    registry.registerLoader("ZRichLabelTTF", make<LoaderOf<ZRichLabelTTF, engine::LabelLoader>>());
    registry.registerLoader("ZTouchEnabledLayerColor",
                            make<LoaderOf<ZTouchEnabledLayerColor, engine::ColorLayerLoader>>());
}

} // namespace zolta
