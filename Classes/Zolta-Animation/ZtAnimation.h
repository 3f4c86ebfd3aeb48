/// One animation of a character: a length in frames, and layers in drawing order.
#pragma once

#include "Classes/Zolta-Animation/ZtLayer.h"

namespace zolta_animation {

class ZtAnimation : public engine::Object {
public:
    explicit ZtAnimation(int length) : m_length(length) {}

    /// Its layers and their content can be edited without touching this one.
    engine::Ref<ZtAnimation> clone() const;

    int getLength() const { return m_length; }
    const std::vector<engine::Ref<ZtLayer>>& getLayers() const { return m_layers; }

    /// The index of the first layer of that name, else the number of layers.
    std::size_t findLayerByName(OptionalName name) const;
    ZtLayer* getLayerByName(OptionalName name) const;

    ZtLayer& appendLayer(engine::Ref<ZtLayer> layer) { return *m_layers.emplace_back(std::move(layer)); }
    /// These two give false, and change nothing, for a null layer or an unknown name.
    bool insertLayer(engine::Ref<ZtLayer> layer, OptionalName beforeName);
    bool replaceLayer(OptionalName name, engine::Ref<ZtLayer> layer);

    /// Without a layer name, in every layer.
    void replaceContent(std::string_view contentName, OptionalName layerName, const ZtContentKeyframe& prototype);

private:
    int m_length;
    std::vector<engine::Ref<ZtLayer>> m_layers;
};

} // namespace zolta_animation
