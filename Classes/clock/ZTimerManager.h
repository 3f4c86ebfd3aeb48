/// The frame clock: runs once a frame, after drawing, the work of other threads, then updaters, timers and ticks.
#pragma once

#include "Classes/clock/ZInvocation.h"
#include "Classes/clock/ZLock.h"
#include "Classes/clock/ZTimer.h"
#include "platform/core/Clock.h"
#include "platform/scene/Node.h"

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace zolta {

/// Registering, unregistering and posting are safe on any thread and inside callbacks. Every callback runs on the main
/// thread, and never under the clock's lock.
class ZTimerManager : public engine::Node, public ZTimerDelegate {
public:
    static constexpr std::size_t kMaxTicks = 8;

    /// The first call must come from the main thread. It makes the clock the director's notification node.
    static ZTimerManager* getInstance();
    ZTimerManager();

    /// The clock keeps a timer alive until the step after it was unregistered.
    void registerTimer(ZTimer* timer);
    void unregisterTimer(ZTimer* timer);
    /// The ticks go on.
    void unregisterAllTimers();

    void registerTick(ZTickDelegate* delegate);
    void unregisterTick(ZTickDelegate* delegate);
    void unresgisterAllTicks();

    void registerUpdater(ZUpdateDelegate* delegate);
    void unregisterUpdater(ZUpdateDelegate* delegate);
    void unregisterAllUpdaters();

    /// While paused only posted work runs. The first frame afterwards carries the whole pause.
    void pauseAllTimers() { m_isPaused = true; }
    void resumeAllTimers() { m_isPaused = false; }
    bool getPaused() const { return m_isPaused; }

    /// Queues the invocation for a later frame. With `replaceSame` it takes the place of a waiting one that calls the
    /// same operation of the same target.
    void asyncProcess(engine::Ref<ZInvocation> invocation, bool replaceSame);
    /// Runs the invocation at once on the main thread. Elsewhere it is queued, and with `wait` the caller waits about
    /// three seconds for it. The result is null when it has not run yet; it still runs later.
    engine::Ref<engine::Object> processOnMainThread(engine::Ref<ZInvocation> invocation, bool wait);
    bool isMainThread() const { return std::this_thread::get_id() == m_mainThread; }

    /// The step of one frame.
    void visit(const engine::Affine& parentToWorld) override;
    /// The first part of a step, which takes no time.
    void runDueInvocations();
    float calculateDeltaTime();
    void udpateTimer(float dt);

    void onTimeOut(int gid, int count) override;

private:
    struct ZUpdater {
        engine::Weak<ZUpdateDelegate> delegate;
        bool isDirty = false;
    };
    using Invocations = std::vector<engine::Ref<ZInvocation>>;

    void countDownDelays(float dt);
    void advanceUpdaters(float dt);
    void advanceTimers(float dt);
    bool hasTick(const ZTickDelegate* delegate) const;

    const std::thread::id m_mainThread = std::this_thread::get_id();
    std::atomic<bool> m_isPaused{false};
    std::optional<engine::Clock::Duration> m_lastFrameTime;
    engine::Ref<ZTimer> m_tickTimer;
    Invocations m_readyInvocations;

    mutable ZLock m_lock; ///< Guards the lists below, and the dirty marks of their entries.
    std::vector<engine::Ref<ZTimer>> m_timers;
    std::vector<engine::Weak<ZTickDelegate>> m_ticks;
    std::vector<ZUpdater> m_updaters;
    Invocations m_pendingInvocations;
};

} // namespace zolta
