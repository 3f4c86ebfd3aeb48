/// The kinds of tween command: `ZAnimaCenter::play(make<ZTransformCmd>(card, Point{0, 20}, ZTransformCmd::MoveBy))`.
#pragma once

#include "game/foundation/tween/ZAnimaCommand.h"

namespace engine {
class Label;
}

namespace game {

/// Counts a label from one number to another; the format takes that one integer.
class ZLabelChangedCmd : public ZAnimaCommand {
public:
    ZLabelChangedCmd(Label* label, int from, int to, std::string_view format, ZAnimaDelegate* delegate = nullptr,
                     AnimaFlag flag = 0);
    void update(float dt) override;

private:
    Label* m_label;
    int m_from;
    int m_to;
    std::string m_format;
};

/// Moves a container to another parent at once, and flies its first child there across `flyLayer`. A container without
/// a child only moves.
class ZMoveNodeCmd : public ZAnimaCommand {
public:
    /// `destPoint` is in the space of `destParent`. A window as the fly layer stands for its layout root.
    ZMoveNodeCmd(Ref<Node> target, Ref<Node> flyLayer, Ref<Node> destParent, Point destPoint = {},
                 ZAnimaDelegate* delegate = nullptr, AnimaFlag flag = 0, double duration = kDefaultDuration);

    void begin() override;
    void update(float dt) override;
    void end() override;

private:
    Ref<Node> m_flyLayer;
    Ref<Node> m_destParent;
    Point m_destPoint;
    Ref<Node> m_flying;
    Point m_from;
    Point m_to;
};

/// Changes one property of a node from its present value.
class ZTransformCmd : public ZAnimaCommand {
public:
    /// An opacity is the value's x, from 0 to 1. `None` is no bit of the others.
    enum Kind { None = 0, MoveBy = 1, MoveTo = 2, Scale = 4, Rotate = 8, Opacity = 0x20 };

    /// `kinds` is a set of kinds, of which the first in the order above decides; with none of them it changes nothing.
    ZTransformCmd(Ref<Node> target, Point value, int kinds, ZAnimaDelegate* delegate = nullptr, AnimaFlag flag = 0,
                  double duration = kDefaultDuration);

    void begin() override;
    void update(float dt) override;

private:
    Point readValue() const;

    Point m_value;
    Kind m_kind = None;
    Point m_from;
};

} // namespace game
