/// Counts seconds down to zero on the frame clock and reports every step.
#pragma once

#include "Classes/clock/ZTimer.h"

namespace zolta {

class ZCountDown;

class ZCountDownDelegate : public virtual engine::Trackable {
public:
    virtual void onCountTick(ZCountDown* countDown, int seconds) = 0;
};

/// Runs from its construction until it is disabled or destroyed; at zero it is silent until it gets new seconds.
class ZCountDown : public ZObject, public ZTimerDelegate {
public:
    ZCountDown(int seconds, ZCountDownDelegate* delegate);
    ~ZCountDown() override;
    static ZCountDown* create(int seconds, ZCountDownDelegate* delegate);

    ZCountDownDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZCountDownDelegate* delegate) { m_delegate = delegate; }
    int getSeconds() const { return m_seconds; }
    void setSeconds(int seconds) { m_seconds = seconds; }
    void updateSeconds(int seconds) { setSeconds(seconds); }

    void enableTimer();
    void disableTimer();

    void onTimeOut(int gid, int count) override;

private:
    engine::Weak<ZCountDownDelegate> m_delegate;
    int m_seconds;
    engine::Ref<ZTimer> m_timer;
};

} // namespace zolta
