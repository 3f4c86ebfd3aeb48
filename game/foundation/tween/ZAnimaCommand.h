/// Tween commands: animations that tell a delegate, by a flag, which of them has ended.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Node.h"

namespace game {

class ZAnimaCommand;

/// Chosen by whoever plays a command.
using AnimaFlag = int;

class ZAnimaDelegate : public virtual Trackable {
public:
    virtual void onAnimaEnd(ZAnimaCommand* command) = 0;
};

/// A node with this base knows when a command runs on it.
class ZAnimaProtocol {
public:
    virtual ~ZAnimaProtocol() = default;

    bool isAnimaing() const { return m_animaing; }
    void setAnimaing(bool animaing) { m_animaing = animaing; }

private:
    bool m_animaing = false;
};

using ZAnimaObject = ZAnimaProtocol;

/// Nothing cancels a command. It holds its target, and tells its delegate only if that still lives.
class ZAnimaCommand : public Object {
public:
    static constexpr double kDefaultDuration = 0.3F;

    ZAnimaCommand(Ref<Node> target, ZAnimaDelegate* delegate, AnimaFlag flag, double duration)
        : m_target(std::move(target)), m_delegate(delegate), m_flag(flag), m_duration(duration) {}

    Node* getTarget() const { return m_target; }
    ZAnimaDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZAnimaDelegate* delegate) { m_delegate = delegate; }
    AnimaFlag getFlag() const { return m_flag; }
    double getTotalTime() const { return m_totalTime; }
    double getDuration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }

    virtual void begin();
    void update(float dt) override { m_totalTime += dt; }
    bool isOver() const { return m_totalTime >= m_duration; }
    virtual void end();

protected:
    /// The value for the time that has passed; never outside the two ends.
    float lerp(float from, float to) const;
    Point lerp(Point from, Point to) const { return {lerp(from.x, to.x), lerp(from.y, to.y)}; }

private:
    void markTarget(bool animaing);

    Ref<Node> m_target;
    Weak<ZAnimaDelegate> m_delegate;
    AnimaFlag m_flag;
    double m_duration;
    double m_totalTime = 0;
};

/// Runs all commands. It is in no scene: once entered it runs for good, so it also serves for delayed calls.
class ZAnimaCenter : public Node {
public:
    ZAnimaCenter() { scheduleUpdate(); }

    static ZAnimaCenter* getInstance();
    /// Begins the command at once. It ends in the frame after the one in which it showed its last value.
    static void play(Ref<ZAnimaCommand> command);

    void update(float dt) override;
    void onExit() override {}

private:
    std::vector<Ref<ZAnimaCommand>> m_commands;
};

} // namespace game
