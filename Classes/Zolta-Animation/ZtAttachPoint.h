/// The nodes that follow the layer of one name, in whichever animation an instance plays.
#pragma once

#include "Classes/Zolta-Animation/ZtAnimation.h"
#include "platform/scene/Node.h"

namespace zolta_animation {

class ZtAttachPoint : public engine::Object {
public:
    explicit ZtAttachPoint(std::string_view layerName) : m_layerName(layerName) {}

    const std::string& getLayerName() const { return m_layerName; }
    /// Null while the animation has no layer of that name.
    const ZtLayer* getLayerInst() const { return m_layerInst; }
    void bindTo(const ZtAnimation* animation);

    /// A node is held once, however often it is attached.
    void attach(engine::Node* node);
    void remove(const engine::Node* node);
    void apply(const engine::Affine& transform, Color4F color) const;

private:
    std::vector<engine::Ref<engine::Node>> m_nodes;
    std::string m_layerName;
    engine::Ref<ZtLayer> m_layerInst;
};

} // namespace zolta_animation
