/*
 * Moves a container node within a view by finger, by inertia or by a timed glide. The container's
 * position is the offset, and drags, coasting, glides and jumps all change it through moveTo,
 * which reports real changes to didScroll. Touches and glides schedule update, which measures the
 * finger's speed or advances the motion, and unschedules itself once nothing holds or moves the
 * container.
 */
#include "platform/controls/ScrollView.h"

#include "platform/controls/Reach.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// How far, in world points, a finger may wander before its tap becomes a drag.
constexpr float kTapSlop = 6;
/// The finger's speed is averaged over about this many seconds.
constexpr float kSpeedMemory = 0.04F;
constexpr float kMaxSpeed = 2500;

} // namespace

ScrollView::ScrollView(Size viewSize, Ref<Node> container) {
    Layer::setContentSize(viewSize);
    Layer::setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
    setContainer(container ? std::move(container) : make<Node>());
}

void ScrollView::setContainer(Ref<Node> container) {
    if (!container || container.get() == m_container.get()) {
        return;
    }
    removeChild(m_container);
    m_container = std::move(container);
    // The view's own reference already holds the node, so leaving its former parent cannot destroy
    // it.
    m_container->removeFromParent(false);
    // With the anchor at zero the position is the lower left corner, on which all offset
    // arithmetic here relies.
    m_container->setAnchor({});
    addChild(m_container);
}

Point ScrollView::getMinOffset() const {
    const Size view = getViewSize();
    const Size content = getContainerSize();
    // A view 200 high over content 500 high gives -300; content 150 high gives 50, a positive
    // offset.
    return {view.width - content.width * m_container->getScaleX(),
            view.height - content.height * m_container->getScaleY()};
}

ScrollAxis ScrollView::horizontalAxis() const {
    // Content narrower than the view has both ends at 0 and so rests at the left.
    return {std::min(getMinOffset().x, 0.0F), 0, m_bounceable};
}

ScrollAxis ScrollView::verticalAxis() const {
    const float top = getMinOffset().y;
    // For content 150 high in a view of 200, both ends are 50 when it rests at the top and 0
    // otherwise. Content 500 high moves between -300 and 0 either way.
    const float highest = restsAtTop() ? std::max(top, 0.0F) : 0;
    return {std::min(top, highest), highest, m_bounceable};
}

Point ScrollView::clampOffset(Point offset) const {
    return {horizontalAxis().clamp(offset.x), verticalAxis().clamp(offset.y)};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    setContentOffsetInDuration(offset, animated ? kScrollSeconds : 0);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    // A bouncing view keeps a target beyond its ends: the move itself starts no coasting that
    // would spring it back.
    const Point target = m_bounceable ? offset : clampOffset(offset);
    if (seconds > 0) {
        m_coasting = false;
        m_glide = Glide{getContentOffset(), target, seconds};
        scheduleUpdate();
    } else {
        jumpTo(target);
    }
}

void ScrollView::jumpTo(Point offset) {
    m_coasting = false;
    m_glide.reset();
    moveTo(offset);
}

void ScrollView::moveTo(Point offset) {
    if (offset != getContentOffset()) {
        m_container->setPosition(offset);
        didScroll();
    }
}

void ScrollView::didScroll() {
    if (m_scrollDelegate) {
        m_scrollDelegate->scrollViewDidScroll(this);
    }
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location) || !isReachable(*this, touch.location)) {
        return false;
    }
    // A second finger counts as movement, so neither finger can still end as a tap.
    m_touchMoved = !m_fingers.empty();
    m_fingers.push_back(touch.id);
    m_coasting = false;
    m_glide.reset();
    m_velocity = m_draggedThisFrame = {};
    scheduleUpdate();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    // Only the longest-held finger drags; when it lifts, the next in the list takes over.
    if (m_fingers.empty() || m_fingers.front() != touch.id || m_direction == ScrollDirection::None) {
        return;
    }
    if (!m_touchMoved && (touch.location - touch.startLocation).length() < kTapSlop) {
        return;
    }
    // The first step makes up for the slop, so that the content stays under the finger.
    const Point from = std::exchange(m_touchMoved, true) ? touch.previousLocation : touch.startLocation;
    // Converting both points puts the step in the view's own units, whatever its scale.
    const Point step = toLocal(touch.location) - toLocal(from);

    Point offset = getContentOffset();
    if (scrollsAlong(ScrollDirection::Horizontal)) {
        offset.x = horizontalAxis().drag(offset.x, step.x);
    }
    if (scrollsAlong(ScrollDirection::Vertical)) {
        offset.y = verticalAxis().drag(offset.y, step.y);
    }
    // Adds up what the content moved, not the finger, so pushing against an end that does not
    // bounce builds up no speed.
    m_draggedThisFrame += offset - getContentOffset();
    moveTo(offset);
}

void ScrollView::liftFinger(int id) {
    if (std::erase(m_fingers, id) > 0 && m_fingers.empty()) {
        // Coasting starts even without speed, because content pulled beyond an end must spring
        // back. A glide begun during the touch goes on instead.
        m_coasting = !m_glide;
        scheduleUpdate();
    }
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // A removal with clean-up has ended the updates of a motion under way.
    if (isInMotion()) {
        scheduleUpdate();
    }
}

void ScrollView::update(float dt) {
    if (m_glide) {
        glide(dt);
    } else if (m_coasting) {
        coast(dt);
    } else if (m_fingers.empty()) {
        unscheduleUpdate();
    } else if (dt > 0) {
        const Point speed = std::exchange(m_draggedThisFrame, {}) / dt;
        // At 60 frames per second the old speed keeps about 66 percent of the weight. A finger
        // held still adds zeros, so the speed fades and lifting it flings nothing.
        m_velocity = blend(speed, m_velocity, std::exp(-dt / kSpeedMemory));
        // Caps the length and keeps the direction: a speed of 5000 is halved, one below the limit
        // is multiplied by 1.
        m_velocity = m_velocity * (kMaxSpeed / std::max(m_velocity.length(), kMaxSpeed));
    }
}

void ScrollView::coast(float dt) {
    Point offset = getContentOffset();
    // Both axes are advanced before the results are joined; calling them inside the `||` would
    // leave the second one standing while the first moves.
    const bool movesX = scrollsAlong(ScrollDirection::Horizontal) && horizontalAxis().coast(offset.x, m_velocity.x, dt);
    const bool movesY = scrollsAlong(ScrollDirection::Vertical) && verticalAxis().coast(offset.y, m_velocity.y, dt);
    // Set before moveTo, so that a delegate which jumps or starts a glide from its callback is not
    // overruled.
    m_coasting = movesX || movesY;
    moveTo(offset);
}

void ScrollView::glide(float dt) {
    m_glide->elapsed += dt;
    if (const float share = m_glide->elapsed / m_glide->seconds; share < 1) {
        moveTo(blend(m_glide->from, m_glide->to, share));
    } else {
        // The target is passed by value, which matters because jumpTo clears m_glide before it
        // moves.
        jumpTo(m_glide->to);
    }
}

void ScrollView::visit(const Affine& parentToWorld) {
    if (!isVisible() || !m_clipping) {
        Layer::visit(parentToWorld);
        return;
    }
    const Affine toWorld = nodeToParentTransform().then(parentToWorld);
    // The clip lasts as long as this object, so it has to outlive the drawing of the content.
    const ClipScope clip({{}, getViewSize()}, toWorld);
    visitContent(toWorld);
}

} // namespace engine
