/*
 * Drives the frame clock: the director visits it as its notification node, and `visit` runs the
 * posted work that is due, measures the frame and passes its length to updaters and timers.
 * Threads hand work over through `asyncProcess`, or through `processOnMainThread` when they want
 * the result. A timer of the manager's own turns frame time into the whole seconds that tick
 * delegates get. The lock guards the registration lists and the waiting work, but is not held
 * during callbacks, which may therefore register and unregister.
 */
#include "Classes/clock/ZTimerManager.h"

#include "Classes/clock/ZThread.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zolta {
namespace {

/// A frame this long is a stall or a stay in the background, and does not count towards the delays of posted work.
constexpr float kStallSeconds = 0.5f;
// Each poll sleeps for at least a millisecond, so a waiting thread gives up after three seconds or
// somewhat more.
constexpr int kMaxWaitPolls = 3000;
constexpr std::size_t kWholeList = std::numeric_limits<std::size_t>::max();

/// Steps backwards through `list` to the next live entry below `end`, removing dead ones on the way. The list may
/// have shrunk since the step before.
template <class Entry, class IsDead>
std::optional<Entry> previousLive(ZLock& lock, std::vector<Entry>& list, std::size_t& end, IsDead isDead) {
    // The lock covers the choice of one entry, which is returned as a copy so that the caller can
    // use it unlocked. Erasing at `end` shifts only entries that the walk has passed, and entries
    // appended meanwhile normally wait for the next walk.
    const ZSmartLock guard(lock);
    for (end = std::min(end, list.size()); end > 0;) {
        const auto entry = list.begin() + static_cast<std::ptrdiff_t>(--end);
        if (!isDead(*entry)) {
            return *entry;
        }
        list.erase(entry);
    }
    return std::nullopt;
}

} // namespace

ZTimerManager* ZTimerManager::getInstance() {
    return &engine::immortal<ZTimerManager>();
}

ZTimerManager::ZTimerManager() : m_tickTimer(engine::make<ZTimer>(this, 0, 1.0f)) {
    registerTimer(m_tickTimer);
    engine::director().setNotificationNode(this);
}

void ZTimerManager::registerTimer(ZTimer* timer) {
    const ZSmartLock guard(m_lock);
    // Clearing the mark first lets a timer that was unregistered earlier in the same frame stay in
    // its place instead of being swept out.
    timer->setIsDirty(false);
    if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end()) {
        m_timers.emplace_back(timer);
    }
}

void ZTimerManager::unregisterTimer(ZTimer* timer) {
    const ZSmartLock guard(m_lock);
    if (std::find(m_timers.begin(), m_timers.end(), timer) != m_timers.end()) {
        // The timer is only marked here; `advanceTimers` drops it when its walk gets there. Until
        // then the list still holds a reference to it.
        timer->setIsDirty(true);
    }
}

void ZTimerManager::unregisterAllTimers() {
    const ZSmartLock guard(m_lock);
    for (const auto& timer : m_timers) {
        // The manager's own timer is spared, since without it no delegate would get `onTick`
        // again.
        timer->setIsDirty(timer != m_tickTimer);
    }
}

void ZTimerManager::registerTick(ZTickDelegate* delegate) {
    const ZSmartLock guard(m_lock);
    unregisterTick(nullptr); // frees the places of delegates that are gone
    // `hasTick` and `unregisterTick` take the lock again on the same thread, which works because
    // it is recursive.
    if (!hasTick(delegate) &&
        ENGINE_CHECK(m_ticks.size() < kMaxTicks, "The count of ticks must be not larger then 8")) {
        m_ticks.emplace_back(delegate);
    }
}

void ZTimerManager::unregisterTick(ZTickDelegate* delegate) {
    const ZSmartLock guard(m_lock);
    std::erase(m_ticks, delegate);
}

void ZTimerManager::unresgisterAllTicks() {
    const ZSmartLock guard(m_lock);
    m_ticks.clear();
}

bool ZTimerManager::hasTick(const ZTickDelegate* delegate) const {
    const ZSmartLock guard(m_lock);
    return std::find(m_ticks.begin(), m_ticks.end(), delegate) != m_ticks.end();
}

void ZTimerManager::registerUpdater(ZUpdateDelegate* delegate) {
    if (!ENGINE_CHECK(delegate, "update delegate is null.")) {
        return;
    }
    const ZSmartLock guard(m_lock);
    for (ZUpdater& updater : m_updaters) {
        if (updater.delegate == delegate) {
            updater.isDirty = false;
            return;
        }
    }
    m_updaters.push_back({delegate});
}

void ZTimerManager::unregisterUpdater(ZUpdateDelegate* delegate) {
    const ZSmartLock guard(m_lock);
    for (ZUpdater& updater : m_updaters) {
        if (updater.delegate == delegate) {
            updater.isDirty = true;
        }
    }
}

void ZTimerManager::unregisterAllUpdaters() {
    const ZSmartLock guard(m_lock);
    m_updaters.clear();
}

void ZTimerManager::asyncProcess(engine::Ref<ZInvocation> invocation, bool replaceSame) {
    const ZSmartLock guard(m_lock);
    if (replaceSame) {
        // The search runs from the newest entry. The new invocation takes over the old one's place
        // in the queue but brings its own delay and arguments.
        const auto same = std::find_if(m_pendingInvocations.rbegin(), m_pendingInvocations.rend(),
                                       [&](const ZInvocation* waiting) { return waiting->isSameCall(*invocation); });
        if (same != m_pendingInvocations.rend()) {
            // The replaced one goes with the parameter, once the lock is released.
            std::swap(*same, invocation);
            return;
        }
    }
    m_pendingInvocations.push_back(std::move(invocation));
}

engine::Ref<engine::Object> ZTimerManager::processOnMainThread(engine::Ref<ZInvocation> invocation, bool wait) {
    // On the main thread the call is made at once, whatever its delay: waiting here would block
    // the very thread that empties the queue.
    if (isMainThread()) {
        engine::shielded([&] { invocation->invoke(); });
    } else {
        asyncProcess(invocation, false);
        // Giving up does not withdraw the invocation. The result is null then, yet the work stays
        // queued and can still run later.
        for (int poll = 0; wait && poll < kMaxWaitPolls && !invocation->getIsEnd(); ++poll) {
            ZThread::sleepWithMilliSeconds(1);
        }
    }
    return invocation->getResult();
}

void ZTimerManager::visit(const engine::Affine& /*parentToWorld*/) {
    // This comes before the pause check, so work that is already due runs even while the clock is
    // paused, whereas delays stand still.
    runDueInvocations();
    if (m_isPaused) {
        return;
    }
    const float dt = calculateDeltaTime();
    // Timers and updaters get the full length even of a stall. After a frame of 10 seconds a
    // one-second timer reports a count of 10, while a posted delay of 1 second has not moved.
    if (dt > 0) {
        udpateTimer(dt);
    }
    if (dt < kStallSeconds) {
        countDownDelays(dt);
    }
}

void ZTimerManager::runDueInvocations() {
    // A step of zero collects work that was posted without a delay since the last frame.
    countDownDelays(0);
    // The list is emptied before the first call, so work that an invocation posts waits in the
    // queue for a later frame.
    for (const auto& invocation : std::exchange(m_readyInvocations, {})) {
        invocation->invoke();
    }
}

void ZTimerManager::countDownDelays(float dt) {
    const ZSmartLock guard(m_lock);
    for (auto& invocation : m_pendingInvocations) {
        invocation->setDelay(invocation->getDelay() - dt);
        if (invocation->getDelay() <= 0) {
            // Moving the invocation out leaves a null place, which is swept away after the loop.
            // The ready list thus keeps the order of the queue.
            m_readyInvocations.push_back(std::exchange(invocation, nullptr));
        }
    }
    std::erase_if(m_pendingInvocations, [](const ZInvocation* invocation) { return !invocation; });
}

float ZTimerManager::calculateDeltaTime() {
    const auto now = engine::Clock::now();
    // The first frame has no predecessor and measures zero, so `visit` does not advance the
    // timers.
    const auto elapsed = now - m_lastFrameTime.value_or(now);
    m_lastFrameTime = now;
    // A clock that was set back would give a negative length, which counts as zero.
    return std::max(0.0f, std::chrono::duration<float>(elapsed).count());
}

void ZTimerManager::udpateTimer(float dt) {
    advanceUpdaters(dt);
    advanceTimers(dt);
}

void ZTimerManager::advanceUpdaters(float dt) {
    const auto isDead = [](const ZUpdater& updater) { return updater.isDirty || !updater.delegate; };
    std::size_t end = kWholeList;
    while (const auto updater = previousLive(m_lock, m_updaters, end, isDead)) {
        // The delegate must last through its own `onUpdate`, even if that call releases its last
        // owner.
        const auto alive = engine::keepAlive(updater->delegate);
        engine::shielded([&] { updater->delegate->onUpdate(dt); });
    }
}

void ZTimerManager::advanceTimers(float dt) {
    const auto isDead = [](const ZTimer* timer) { return timer->getIsDirty(); };
    std::size_t end = kWholeList;
    while (const auto timer = previousLive(m_lock, m_timers, end, isDead)) {
        engine::shielded([&] { (*timer)->update(dt); });
    }
}

void ZTimerManager::onTimeOut(int /*gid*/, int count) {
    std::array<engine::Weak<ZTickDelegate>, kMaxTicks> ticks;
    {
        const ZSmartLock guard(m_lock);
        // `registerTick` keeps the list within `kMaxTicks`, so the copy fits; unused places stay
        // null and are skipped below.
        std::copy(m_ticks.begin(), m_ticks.end(), ticks.begin());
    }
    for (ZTickDelegate* delegate : ticks) {
        // An earlier delegate may have unregistered this one during its own `onTick`, so the live
        // list is asked again before each call.
        if (delegate && hasTick(delegate)) {
            const auto alive = engine::keepAlive(delegate);
            engine::shielded([&] { delegate->onTick(count); });
        }
    }
}

} // namespace zolta
