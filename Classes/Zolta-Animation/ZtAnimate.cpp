/*
 * Advances a character instance through an animation, turning elapsed seconds into a frame number,
 * and reports the end of each pass once. A length of 60 at 30 fps makes a pass of 2 seconds.
 */
#include "Classes/Zolta-Animation/ZtAnimate.h"

#include "Classes/Zolta-Animation/ZtAnimation.h"
#include "Classes/Zolta-Animation/ZtCharaInst.h"

namespace zolta_animation {

ZtAnimate::ZtAnimate(ZtAnimation* animation, float startTime, int fps)
    : IntervalAction(static_cast<float>(animation->getLength()) / static_cast<float>(fps)),
      m_anima(animation),
      m_fps(static_cast<float>(fps)),
      m_startTime(startTime) {}

void ZtAnimate::setAnima(ZtAnimation* animation) {
    m_anima = animation;
}

void ZtAnimate::startWithTarget(engine::Node* target) {
    m_armed = true;
    IntervalAction::startWithTarget(target);
}

void ZtAnimate::step(float dt) {
    if (m_stopped) {
        return;
    }
    // The end of a pass may stop this animation, whose only count its character holds.
    const engine::Ref<ZtAnimate> self = this;
    const engine::Ref<ZtCharaInst> instance = static_cast<ZtCharaInst*>(getTarget());
    // The first tick ignores its time step. The start offset is zeroed once used, so later passes
    // begin at 0.
    m_elapsed = std::exchange(m_firstTick, false) ? std::exchange(m_startTime, 0.0F) : m_elapsed + dt;
    instance->setDeltaTime(dt);
    instance->setAni(m_anima, m_elapsed * m_fps);
    if (isDone() && std::exchange(m_armed, false)) {
        // Setting the frame can tell events, and ending the pass calls out as well, so either may
        // stop this action.
        if (instance->isPlaying(this)) {
            endPass(*instance);
        }
        m_stopped = !instance->isPlaying(this);
    }
}

void ZtAnimate::endPass(ZtCharaInst& instance) {
    // With a repeat number of 3, the third pass is the last; with 0 nothing is counted.
    const bool isLast = m_repeatNumber != 0 && ++m_count == m_repeatNumber;
    instance.onAnimationEnd(isLast && m_autoDestroy);
}

} // namespace zolta_animation
