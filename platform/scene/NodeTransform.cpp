#include "platform/scene/Node.h"

#include <atomic>
#include <cstdint>

namespace engine {

namespace {

/// The address of the node moved last, by any thread: only a guess is made of it.
std::atomic<std::uintptr_t> g_lastMoved{0};
/// How many steps ahead of a node that is moved the guess looks.
constexpr std::uintptr_t kMovesAhead = 16;

} // namespace

void Node::setPosition(Point position) {
    // A loop that moves many nodes would wait for each one's memory in turn, as the virtual call reads the node before
    // anything else. Such nodes were mostly made one after another, and lie so in the node heap: the node sixteen
    // times the last step ahead is likely to be moved soon, and is fetched now. A wrong guess fetches a line that
    // nobody wants, and may push out one that somebody does.
    const auto here = reinterpret_cast<std::uintptr_t>(this);
    const std::uintptr_t step = here - g_lastMoved.load(std::memory_order_relaxed);
    g_lastMoved.store(here, std::memory_order_relaxed);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): an address that may be of nothing, which a prefetch never reads
    __builtin_prefetch(reinterpret_cast<const void*>(here + step * kMovesAhead));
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
