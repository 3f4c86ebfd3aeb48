/*
 * Counts down by means of a one-second timer that is registered with `ZTimerManager` and calls
 * back into `onTimeOut`. The timer does not own its host, so the destructor has to take it off the
 * frame clock.
 */
#include "Classes/clock/ZCountDown.h"

#include "Classes/clock/ZTimerManager.h"

#include <algorithm>

namespace zolta {

ZCountDown::ZCountDown(int seconds, ZCountDownDelegate* delegate)
    : m_delegate(delegate), m_seconds(seconds), m_timer(engine::make<ZTimer>(this, 0, 1.0f)) {
    m_timer->setAlwaysCount(true);
    enableTimer();
}

ZCountDown::~ZCountDown() {
    disableTimer();
}

ZCountDown* ZCountDown::create(int seconds, ZCountDownDelegate* delegate) {
    return engine::create<ZCountDown>(seconds, delegate);
}

void ZCountDown::enableTimer() {
    ZTimerManager::getInstance()->registerTimer(m_timer);
}

void ZCountDown::disableTimer() {
    ZTimerManager::getInstance()->unregisterTimer(m_timer);
}

void ZCountDown::onTimeOut(int /*gid*/, int count) {
    if (m_seconds <= 0) {
        return;
    }
    // A long frame can report several seconds in one call: with 3 left and a count of 5, the
    // delegate hears 0 once.
    m_seconds = std::max(0, m_seconds - count);
    if (m_delegate) {
        m_delegate->onCountTick(this, m_seconds);
    }
}

} // namespace zolta
