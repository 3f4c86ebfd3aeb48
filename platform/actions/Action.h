/// Something that a node does over time. The ready-made ones are in Actions.h.
#pragma once

#include "platform/core/Ref.h"

namespace engine {

class Node;

/// An action is started, stepped every frame until it is done, and then stopped once. One that is cancelled is not
/// stopped. `update` takes the progress from 0 to 1; this base is instant: its one step is `update(1)`.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Valid from the start until `stop` has returned.
    Node* getTarget() const { return m_target; }
    float getDuration() const { return m_duration; }

    virtual void startWithTarget(Node* target) { m_target = target; }
    virtual void step(float /*dt*/) { update(1); }
    virtual bool isDone() const { return true; }
    virtual void stop() {}

    /// Once done: how much of the last step was left over for whatever follows.
    virtual float getOvershoot() const { return 0; }

protected:
    float m_duration = 0;

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
};

/// An action that takes a fixed time. Its first step counts as no time, as the frame began before the action did.
class IntervalAction : public Action {
public:
    /// A negative duration is 0.
    explicit IntervalAction(float duration = 0);

    float getElapsed() const { return m_elapsed; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_elapsed >= m_duration; }
    float getOvershoot() const override;

protected:
    float m_elapsed = 0;
    bool m_firstTick = true;
};

} // namespace engine
