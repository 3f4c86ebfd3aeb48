/// The action that plays one pass of an animation on a character instance. A loop starts it again and again.
#pragma once

#include "platform/actions/Action.h"

namespace zolta_animation {

class ZtAnimation;
class ZtCharaInst;

class ZtAnimate : public engine::IntervalAction {
public:
    /// Only the first pass begins at `startTime`, in seconds. `fps` is at least 1.
    ZtAnimate(ZtAnimation* animation, float startTime, int fps);

    void setAnima(ZtAnimation* animation);
    /// The pass after which `autoDestroy` applies; 0 for none.
    unsigned getRepeatNumber() const { return m_repeatNumber; }
    void setRepeatNumber(unsigned passes) { m_repeatNumber = passes; }
    bool getAutoDestroy() const { return m_autoDestroy; }
    void setAutoDestroy(bool autoDestroy) { m_autoDestroy = autoDestroy; }

    /// The target is a `ZtCharaInst`.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;

private:
    void endPass(ZtCharaInst& instance);

    engine::Ref<ZtAnimation> m_anima;
    float m_fps;
    float m_startTime;
    unsigned m_count = 0;
    unsigned m_repeatNumber = 0;
    bool m_autoDestroy = false;
    bool m_armed = false;
    /// A loop that an observer has stopped is still inside its step, and would start this once more.
    bool m_stopped = false;
};

} // namespace zolta_animation
