/*
 * Holds an ordered list of layers and edits it by layer name. Lookups take the first match, and an
 * index equal to the layer count means that there is none.
 */
#include "Classes/Zolta-Animation/ZtAnimation.h"

#include <algorithm>

namespace zolta_animation {

using engine::Ref;

Ref<ZtAnimation> ZtAnimation::clone() const {
    auto copy = engine::make<ZtAnimation>(m_length);
    for (const auto& layer : m_layers) {
        // Layers are cloned too, so edits to the copy's list or layers leave this animation's own
        // in place.
        copy->appendLayer(layer->clone());
    }
    return copy;
}

std::size_t ZtAnimation::findLayerByName(OptionalName name) const {
    const auto found = std::ranges::find_if(m_layers, [&](const auto& layer) { return name == layer->getName(); });
    return static_cast<std::size_t>(found - m_layers.begin());
}

ZtLayer* ZtAnimation::getLayerByName(OptionalName name) const {
    const std::size_t index = findLayerByName(name);
    return index < m_layers.size() ? m_layers[index].get() : nullptr;
}

bool ZtAnimation::insertLayer(Ref<ZtLayer> layer, OptionalName beforeName) {
    const std::size_t index = findLayerByName(beforeName);
    // A null layer is refused along with an unknown name, because lookups dereference every entry.
    if (!layer || index == m_layers.size()) {
        return false;
    }
    m_layers.insert(m_layers.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
    return true;
}

bool ZtAnimation::replaceLayer(OptionalName name, Ref<ZtLayer> layer) {
    const std::size_t index = findLayerByName(name);
    if (!layer || index == m_layers.size()) {
        return false;
    }
    m_layers[index] = std::move(layer);
    return true;
}

void ZtAnimation::replaceContent(std::string_view contentName, OptionalName layerName,
                                 const ZtContentKeyframe& prototype) {
    const ZtLayer* named = getLayerByName(layerName);
    for (const auto& layer : m_layers) {
        // Without a layer name all layers are changed. With a name it is the first layer that
        // bears it, and an unknown name changes nothing, since the lookup gives null and no layer
        // equals that.
        if (!layerName || layer == named) {
            layer->replaceContent(contentName, prototype);
        }
    }
}

} // namespace zolta_animation
