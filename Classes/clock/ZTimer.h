/// Timers of the frame clock, and the interfaces through which it calls back. No delegate is owned.
#pragma once

#include "Classes/app/ZObject.h"

#include <vector>

namespace zolta {

class ZTimerDelegate : public virtual engine::Trackable {
public:
    /// `count` intervals have passed. Comes at most once a frame.
    virtual void onTimeOut(int gid, int count) = 0;
};

class ZTickDelegate : public virtual engine::Trackable {
public:
    /// `count` whole seconds have passed.
    virtual void onTick(int count) = 0;
};

class ZUpdateDelegate : public virtual engine::Trackable {
public:
    virtual void onUpdate(float dt) = 0;
};

/// One entry of a timer, which its host and group id identify.
struct ZTimerInfo {
    engine::Weak<ZTimerDelegate> host;
    int gid = 0;
    float interval = 0;
    /// 0 or less: no limit.
    int timeOutMaxTimes = 0;
    int timeOutCount = 0;
    /// The time since the last report.
    float timerAdder = 0;

    bool reachTimes() const { return timeOutMaxTimes > 0 && timeOutCount >= timeOutMaxTimes; }
    /// An interval that is not positive never passes.
    bool reachTime() const { return interval > 0 && timerAdder >= interval; }
};

/// A group of entries that run while the timer is registered with `ZTimerManager`.
class ZTimer : public ZObject {
public:
    static constexpr int kUnlimited = -1;

    ZTimer() = default;
    ZTimer(ZTimerDelegate* host, int gid, float interval, int maxTimes = kUnlimited);
    static ZTimer* create(ZTimerDelegate* host, int gid, float interval, int maxTimes = kUnlimited);

    /// An entry that exists already is left as it is.
    void registerTimer(ZTimerDelegate* host, int gid, float interval, int maxTimes = kUnlimited);
    void unregisterTimer(ZTimerDelegate* host, int gid);
    /// Starts an existing entry afresh.
    void updateTimerInfo(ZTimerDelegate* host, int gid, float interval, int maxTimes);
    void clearTimerAdder() {}

    /// Hosts may add and remove entries while they are called.
    void update(float dt) override;

    /// These two flags are kept for the timer's owner; the frame clock does not read them.
    bool getPaused() const { return m_isPaused; }
    void setPaused(bool isPaused) { m_isPaused = isPaused; }
    bool getAlwaysCount() const { return m_alwaysCount; }
    void setAlwaysCount(bool alwaysCount) { m_alwaysCount = alwaysCount; }

    /// A dirty timer leaves the frame clock in its next step.
    bool getIsDirty() const { return m_isDirty; }
    void setIsDirty(bool isDirty) { m_isDirty = isDirty; }

private:
    std::vector<ZTimerInfo>::iterator find(const ZTimerDelegate* host, int gid);

    std::vector<ZTimerInfo> m_entries;
    bool m_isPaused = false;
    bool m_alwaysCount = false;
    bool m_isDirty = false;
};

} // namespace zolta
