#include "platform/scene/Node.h"

namespace engine {

void Node::setPosition(Point position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_contentSizeStale = false;
    m_transformStale = true;
}

// Measuring is a cache's work, so it may happen on a const path; nodes themselves are never const.
void Node::refreshContentSize() const {
    m_contentSizeStale = false;
    m_contentSize = measureContentSize();
    m_transformStale = true;
    const_cast<Node*>(this)->contentSizeMeasured();
}

void Node::setAnchor(Point anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    m_placedByCorner = byCorner;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    scaleOrTurnChanged();
}

void Node::setRotation(float degrees) {
    m_rotation = {degrees, degrees};
    scaleOrTurnChanged();
}

void Node::setRotationX(float degrees) {
    m_rotation.x = degrees;
    scaleOrTurnChanged();
}

void Node::setRotationY(float degrees) {
    m_rotation.y = degrees;
    scaleOrTurnChanged();
}

void Node::setSkew(float x, float y) {
    m_skew = {x, y};
    scaleOrTurnChanged();
}

void Node::scaleOrTurnChanged() {
    m_upright = m_rotation == Point{} && m_scale == Point{1, 1} && m_skew == Point{};
    m_onlyMoved = m_upright && !m_transformAdjusted;
    m_transformStale = true;
}

void Node::setTransformAdjusted(bool adjusted) {
    m_transformAdjusted = adjusted;
    m_onlyMoved = m_upright && !m_transformAdjusted;
}

Affine Node::adjustedTransform() const {
    Affine placed;
    if (m_upright) {
        // Found again more cheaply than a kept one is read.
        const Point offset = movedOffset();
        placed = {1, 0, 0, 1, offset.x, offset.y};
    } else {
        if (m_transformStale) {
            m_transform = computeTransform();
            m_transformStale = false;
        }
        placed = m_transform;
    }
    return m_transformAdjusted ? adjustTransform(placed) : placed;
}

/// For a node that is scaled, turned or skewed.
Affine Node::computeTransform() const {
    const Point anchor = getAnchorInPoints();
    const Point origin = m_placedByCorner ? m_position + anchor : m_position;
    Affine transform{1, 0, 0, 1, origin.x, origin.y};
    if (m_rotation != Point{}) {
        const float x = toRadians(m_rotation.x);
        const float y = toRadians(m_rotation.y);
        transform = {std::cos(y), -std::sin(y), std::sin(x), std::cos(x), origin.x, origin.y};
    }
    transform = transform.scaled(m_scale.x, m_scale.y);
    if (m_skew != Point{}) {
        transform = Affine{1, std::tan(toRadians(m_skew.y)), std::tan(toRadians(m_skew.x)), 1, 0, 0}.then(transform);
    }
    return transform.translated(-anchor.x, -anchor.y);
}

Affine Node::nodeToWorldTransform() const {
    Affine transform = nodeToParentTransform();
    for (const Node* node = m_parent; node; node = node->m_parent) {
        transform = transform.then(node->nodeToParentTransform());
    }
    return transform;
}

Point Node::toLocal(Point world) const {
    constexpr Point kNowhere{-1e6F, -1e6F};
    const auto inverse = nodeToWorldTransform().inverse();
    return inverse ? inverse->apply(world) : kNowhere;
}

} // namespace engine
