/*
 * Three commands that show a value between a start and an end as time passes. ZAnimaCenter calls
 * begin once, then update each frame, then end; each update first lets the base class add dt,
 * because lerp works from the total time. ZMoveNodeCmd and ZTransformCmd take their start value in
 * begin rather than in the constructor, so a command made early still starts from where its node
 * is when it is played. The base class holds the target by reference count, so the node outlives
 * the command.
 */
#include "game/foundation/tween/Commands.h"

#include "Classes/layers/ZRootLayer.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

namespace game {
namespace {

void moveUnder(Node& parent, const Ref<Node>& node, Point position, bool cleanUp) {
    node->removeFromParent(cleanUp);
    parent.addChild(node);
    node->setPosition(position);
}

} // namespace

// The plain pointer m_label stays valid because the same label is also passed to the base class,
// which holds it as the target.
ZLabelChangedCmd::ZLabelChangedCmd(Label* label, int from, int to, std::string_view format, ZAnimaDelegate* delegate,
                                   AnimaFlag flag)
    : ZAnimaCommand(label, delegate, flag, kDefaultDuration),
      m_label(label),
      m_from(from),
      m_to(to),
      m_format(format) {}

void ZLabelChangedCmd::update(float dt) {
    ZAnimaCommand::update(dt);
    // A float cannot hold every large count, so the last value is the exact one.
    const int value = isOver() ? m_to : toInt(lerp(static_cast<float>(m_from), static_cast<float>(m_to)));
    m_label->setString(formatChecked(m_format, value));
}

ZMoveNodeCmd::ZMoveNodeCmd(Ref<Node> target, Ref<Node> flyLayer, Ref<Node> destParent, Point destPoint,
                           ZAnimaDelegate* delegate, AnimaFlag flag, double duration)
    : ZAnimaCommand(std::move(target), delegate, flag, duration),
      m_flyLayer(std::move(flyLayer)),
      m_destParent(std::move(destParent)),
      m_destPoint(destPoint) {}

void ZMoveNodeCmd::begin() {
    ZAnimaCommand::begin();
    if (const auto* window = dynamic_cast<ZRootLayer*>(m_flyLayer.get()); window && window->getLayoutRoot()) {
        m_flyLayer = window->getLayoutRoot();
    }
    // Both ends are converted into the space of the fly layer before anything moves, since the
    // start depends on the container's present place in its old parent.
    m_from = m_flyLayer->toLocal(getTarget()->getWorldAnchor());
    m_to = m_flyLayer->toLocal(m_destParent->toWorld(m_destPoint));
    m_flying = getTarget()->childAt(0);
    // The child leaves the container first, so that it does not jump to the destination along with
    // it. It passes false for clean-up, while the container passes true.
    if (m_flying) {
        moveUnder(*m_flyLayer, m_flying, m_from, false);
    }
    moveUnder(*m_destParent, getTarget(), m_destPoint, true);
}

void ZMoveNodeCmd::update(float dt) {
    ZAnimaCommand::update(dt);
    if (m_flying) {
        m_flying->setPosition(lerp(m_from, m_to));
    }
}

void ZMoveNodeCmd::end() {
    // The exchange empties m_flying, so the command lets go of the child as it returns to its
    // container, at the container's origin. The base class comes last, so the delegate finds the
    // child already in place.
    if (m_flying) {
        moveUnder(*getTarget(), std::exchange(m_flying, nullptr), {}, false);
    }
    ZAnimaCommand::end();
}

ZTransformCmd::ZTransformCmd(Ref<Node> target, Point value, int kinds, ZAnimaDelegate* delegate, AnimaFlag flag,
                             double duration)
    : ZAnimaCommand(std::move(target), delegate, flag, duration), m_value(value) {
    // The order of this list settles a mixed set: 5 is MoveBy and Scale together, and MoveBy wins.
    for (const Kind kind : {MoveBy, MoveTo, Scale, Rotate, Opacity}) {
        if ((kinds & kind) != 0) {
            m_kind = kind;
            return;
        }
    }
}

void ZTransformCmd::begin() {
    ZAnimaCommand::begin();
    m_from = readValue();
}

Point ZTransformCmd::readValue() const {
    const Node& node = *getTarget();
    switch (m_kind) {
    case Scale:
        return {node.getScaleX(), node.getScaleY()};
    case Rotate:
        return {node.getRotationX(), node.getRotationY()};
    case Opacity: {
        // A node that has no colour counts as fully opaque here, and update leaves it alone.
        const auto* colored = dynamic_cast<const Colorable*>(&node);
        return {colored ? static_cast<float>(colored->getOpacity()) / 255 : 1, 0};
    }
    case MoveBy:
    case MoveTo:
        return node.getPosition();
    case None:
        break;
    }
    return {};
}

void ZTransformCmd::update(float dt) {
    ZAnimaCommand::update(dt);
    Node& node = *getTarget();
    // MoveBy adds its value to the start: from (10, 5) a value of (0, 20) ends at (10, 25). The
    // other kinds take the value itself as the end.
    const Point value = lerp(m_from, m_kind == MoveBy ? m_from + m_value : m_value);
    switch (m_kind) {
    case Scale:
        node.setScale(value.x, value.y);
        break;
    case Rotate:
        node.setRotationX(value.x);
        node.setRotationY(value.y);
        break;
    case Opacity:
        if (auto* colored = dynamic_cast<Colorable*>(&node)) {
            // Opacity runs from 0 to 1 here and from 0 to 255 in the node; the cast drops the
            // fraction, so 0.5 becomes 127.
            colored->setOpacity(static_cast<std::uint8_t>(std::clamp(value.x, 0.0F, 1.0F) * 255));
        }
        break;
    case MoveBy:
    case MoveTo:
        node.setPosition(value);
        break;
    case None:
        break;
    }
}

} // namespace game
