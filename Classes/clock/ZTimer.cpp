/*
 * Gathers frame time for each entry and reports the whole intervals that have passed to the
 * entry's host. `update` works in two passes, first adding time and then calling hosts, because a
 * host may change the list during its call.
 */
#include "Classes/clock/ZTimer.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zolta {
namespace {

/// Takes the whole intervals out of the entry and returns how many of them it may report.
int takeIntervals(ZTimerInfo& entry) {
    // With an interval of 1 and 2.5 gathered, the count is 2 and 0.5 stays for the next frame. The
    // limit is applied after the time is taken out: with a maximum of 3 and 2 already reported,
    // the host hears 1 and the surplus is dropped.
    int count = engine::toInt(entry.timerAdder / entry.interval);
    entry.timerAdder -= entry.interval * static_cast<float>(count);
    if (entry.timeOutMaxTimes > 0) {
        count = std::min(count, entry.timeOutMaxTimes - entry.timeOutCount);
        entry.timeOutCount += count;
    }
    return count;
}

} // namespace

ZTimer::ZTimer(ZTimerDelegate* host, int gid, float interval, int maxTimes) {
    registerTimer(host, gid, interval, maxTimes);
}

ZTimer* ZTimer::create(ZTimerDelegate* host, int gid, float interval, int maxTimes) {
    return engine::create<ZTimer>(host, gid, interval, maxTimes);
}

void ZTimer::registerTimer(ZTimerDelegate* host, int gid, float interval, int maxTimes) {
    if (find(host, gid) == m_entries.end()) {
        m_entries.push_back({host, gid, interval, maxTimes});
    }
}

void ZTimer::unregisterTimer(ZTimerDelegate* host, int gid) {
    if (const auto entry = find(host, gid); entry != m_entries.end()) {
        m_entries.erase(entry);
    }
}

void ZTimer::updateTimerInfo(ZTimerDelegate* host, int gid, float interval, int maxTimes) {
    // The whole entry is replaced, so its gathered time and its number of reports go back to zero.
    if (const auto entry = find(host, gid); entry != m_entries.end()) {
        *entry = {host, gid, interval, maxTimes};
    }
}

void ZTimer::update(float dt) {
    // Time is added before any host is called: an entry that a removal moves into the walk's way is then not due twice.
    for (ZTimerInfo& entry : m_entries) {
        // An entry that has used up its reports stays in the list but gathers no more time, until
        // it is removed or started afresh.
        if (!entry.reachTimes()) {
            entry.timerAdder += dt;
        }
    }
    // Going backwards, with `end` cut to the present size, keeps the index valid when a host
    // removes entries. An entry added during the walk has gathered no time and so is not due in
    // this pass.
    for (std::size_t end = m_entries.size(); end > 0; end = std::min(end - 1, m_entries.size())) {
        ZTimerInfo& entry = m_entries[end - 1];
        if (entry.reachTimes() || !entry.reachTime()) {
            continue;
        }
        // The books are settled before the host is called. A host that adds or removes entries can
        // move the vector's contents, so `entry` must not be used after the call.
        const int count = takeIntervals(entry);
        if (ZTimerDelegate* host = entry.host) {
            const auto alive = engine::keepAlive(host);
            host->onTimeOut(entry.gid, count);
        }
    }
}

std::vector<ZTimerInfo>::iterator ZTimer::find(const ZTimerDelegate* host, int gid) {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const ZTimerInfo& entry) { return entry.host.get() == host && entry.gid == gid; });
}

} // namespace zolta
