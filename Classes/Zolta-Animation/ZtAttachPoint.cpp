/*
 * Makes attached nodes follow one layer. bindTo looks the layer up by name in the animation it is
 * given, and apply then hands every held node the transform and colour passed in. Binding has to
 * come first: without a layer apply does nothing, and the nodes stay as they were.
 */
#include "Classes/Zolta-Animation/ZtAttachPoint.h"

#include "Classes/Zolta-Animation/ZtTransformProtocol.h"
#include "platform/scene/Colorable.h"

#include <algorithm>

namespace zolta_animation {
namespace {

// The angle in degrees whose tangent is shear over scale: 2 over 2 gives 45. A scale of 0 gives 0
// instead of a division by zero.
float skewOf(float shear, float scale) {
    return scale != 0 ? engine::toDegrees(std::atan(shear / scale)) : 0;
}

void place(engine::Node& node, const engine::Affine& transform) {
    if (auto* transformable = dynamic_cast<ZtTransformProtocol*>(&node)) {
        transformable->setTransform(transform);
        return;
    }
    // A plain node is not given the matrix itself, so it is split into scale, skew and position.
    node.setScale(transform.a, transform.d);
    node.setSkew(skewOf(transform.c, transform.a), skewOf(transform.b, transform.d));
    node.setPosition({transform.tx, transform.ty});
}

} // namespace

void ZtAttachPoint::bindTo(const ZtAnimation* animation) {
    m_layerInst = animation ? animation->getLayerByName(m_layerName) : nullptr;
}

void ZtAttachPoint::attach(engine::Node* node) {
    if (std::ranges::none_of(m_nodes, [node](const auto& held) { return held == node; })) {
        m_nodes.emplace_back(node);
    }
}

void ZtAttachPoint::remove(const engine::Node* node) {
    std::erase_if(m_nodes, [node](const auto& held) { return held == node; });
}

void ZtAttachPoint::apply(const engine::Affine& transform, Color4F color) const {
    if (!m_layerInst) {
        return;
    }
    const engine::Rgba bytes = toBytes(color);
    for (const auto& node : m_nodes) {
        place(*node, transform);
        if (auto* colorable = dynamic_cast<engine::Colorable*>(node.get())) {
            colorable->setColor(bytes.color());
            colorable->setOpacity(bytes.a);
        }
    }
}

} // namespace zolta_animation
