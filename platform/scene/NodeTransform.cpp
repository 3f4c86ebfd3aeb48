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
    m_details->scale = {x, y};
    scaleOrTurnChanged();
}

void Node::setRotation(float degrees) {
    m_details->rotation = {degrees, degrees};
    scaleOrTurnChanged();
}

void Node::setRotationX(float degrees) {
    m_details->rotation.x = degrees;
    scaleOrTurnChanged();
}

void Node::setRotationY(float degrees) {
    m_details->rotation.y = degrees;
    scaleOrTurnChanged();
}

void Node::setSkew(float x, float y) {
    m_details->skew = {x, y};
    scaleOrTurnChanged();
}

void Node::scaleOrTurnChanged() {
    m_upright = m_details->rotation == Point{} && m_details->scale == Point{1, 1} && m_details->skew == Point{};
    m_onlyMoved = m_upright && !m_transformAdjusted;
    m_transformStale = true;
}

void Node::setTransformAdjusted(bool adjusted) {
    m_transformAdjusted = adjusted;
    m_onlyMoved = m_upright && !m_transformAdjusted;
}

Affine Node::adjustedTransform() const {
    if (!m_upright && m_transformStale) {
        m_details->transform = computeTransform();
        m_transformStale = false;
    }
    // An upright one is found again more cheaply than a kept one is read.
    const Affine placed = m_upright ? movedTransform() : m_details->transform;
    return m_transformAdjusted ? adjustTransform(placed) : placed;
}

/// For a node that is scaled, turned or skewed.
Affine Node::computeTransform() const {
    const Point anchor = getAnchorInPoints();
    const Point origin = m_placedByCorner ? m_position + anchor : m_position;
    Affine transform{1, 0, 0, 1, origin.x, origin.y};
    if (m_details->rotation != Point{}) {
        const float x = toRadians(m_details->rotation.x);
        const float y = toRadians(m_details->rotation.y);
        transform = {std::cos(y), -std::sin(y), std::sin(x), std::cos(x), origin.x, origin.y};
    }
    transform = transform.scaled(m_details->scale.x, m_details->scale.y);
    if (m_details->skew != Point{}) {
        transform =
            Affine{1, std::tan(toRadians(m_details->skew.y)), std::tan(toRadians(m_details->skew.x)), 1, 0, 0}.then(
                transform);
    }
    return transform.translated(-anchor.x, -anchor.y);
}

Affine Node::nodeToWorldTransform() const {
    Affine transform = nodeToParentTransform();
    for (const Node* node = m_details->parent; node; node = node->m_details->parent) {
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
