/*
 * Runs the timer manager on a clock that is moved by hand and checks when and in which order
 * delegates and invocations are called. Each step advances the time and runs one director frame,
 * and the callbacks come on the thread that runs it. The listener writes what it hears into a
 * list, and take empties that list. The last tests add worker threads that hand calls to the main
 * thread, where step has to run for those calls to be made.
 */
#include "Classes/clock/TimeHelper.h"
#include "Classes/clock/ZCountDown.h"
#include "Classes/clock/ZThread.h"
#include "Classes/clock/ZTimerManager.h"
#include "platform/core/String.h"
#include "platform/scene/Director.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace zolta {
namespace {

using namespace std::chrono_literals;
using engine::make;
using engine::Object;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Object,
                 public ZTimerDelegate,
                 public ZTickDelegate,
                 public ZUpdateDelegate,
                 public ZCountDownDelegate {
public:
    void onTimeOut(int gid, int count) override { hear(fmt::format("timer {} x{}", gid, count)); }
    void onTick(int count) override { hear(fmt::format("tick {}", count)); }
    void onUpdate(float dt) override { hear(fmt::format("update {}", dt)); }
    void onCountTick(ZCountDown*, int seconds) override { hear(fmt::format("left {}", seconds)); }
    Object* first(int command, Object* param) {
        hear(fmt::format("first {}", command));
        return param;
    }
    Object* second(int command, Object*) {
        hear(fmt::format("second {}", command));
        return nullptr;
    }

    std::vector<std::string> take() { return std::exchange(m_heard, {}); }

    std::function<void()> then;

private:
    void hear(std::string event) {
        m_heard.push_back(std::move(event));
        // The action is moved out before it is called, so it runs once, and events that it causes
        // do not repeat it.
        if (const auto call = std::exchange(then, nullptr)) {
            call();
        }
    }

    std::vector<std::string> m_heard;
};

class FrameClock : public testing::Test {
protected:
    FrameClock() {
        engine::Clock::useManualTime(1000h);
        // The jump to the manual time is used up by a frame of its own. Without it, the first step
        // of a test would count that jump as elapsed time.
        step(0s);
    }

    static void step(std::chrono::milliseconds dt) {
        engine::Clock::advance(dt);
        engine::director().runFrame();
    }

    ZTimerManager& clock = *ZTimerManager::getInstance();
    Listener listener;
};

TEST_F(FrameClock, ATimerReportsWholeIntervalsOnceAFrameUpToItsLimit) {
    const auto timer = make<ZTimer>(&listener, 1, 0.25F);
    timer->registerTimer(&listener, 2, 0.25F, 5);
    // A second entry for the same delegate and id is ignored, so id 2 keeps its 0.25 s and its
    // limit of 5. An interval of 0 never reports.
    timer->registerTimer(&listener, 2, 9.0F);
    timer->registerTimer(&listener, 3, 0.0F);
    clock.registerTimer(timer);

    // 1.125 s holds four whole intervals, and the remaining 0.125 s is carried over. With the next
    // 0.625 s it makes three more, of which id 2 may report only one. Later entries are called
    // first.
    step(1125ms);
    EXPECT_THAT(listener.take(), ElementsAre("timer 2 x4", "timer 1 x4"));
    step(625ms);
    EXPECT_THAT(listener.take(), ElementsAre("timer 2 x1", "timer 1 x3"));
    step(250ms);
    EXPECT_THAT(listener.take(), ElementsAre("timer 1 x1"));

    timer->unregisterTimer(&listener, 1);
    // A spent entry can be given a new interval and limit. The 2 s hold four half seconds, but the
    // limit allows one.
    timer->updateTimerInfo(&listener, 2, 0.5F, 1);
    step(2s);
    EXPECT_THAT(listener.take(), ElementsAre("timer 2 x1"));
}

TEST_F(FrameClock, RegisteringAgainWithinOneFrameKeepsATimerAndAnUpdater) {
    const auto timer = make<ZTimer>(&listener, 1, 0.25F);
    clock.registerTimer(timer);
    clock.registerUpdater(&listener);
    // Leaving and joining again before the next frame must not count as having left. Updaters are
    // called before timers.
    clock.unregisterTimer(timer);
    clock.unregisterUpdater(&listener);
    clock.registerTimer(timer);
    clock.registerUpdater(&listener);
    step(250ms);
    EXPECT_THAT(listener.take(), ElementsAre("update 0.25", "timer 1 x1"));

    clock.registerTick(&listener);
    clock.unregisterAllTimers();
    clock.unregisterUpdater(&listener);
    step(1s);
    EXPECT_THAT(listener.take(), ElementsAre("tick 1"));
    // Only the test's reference is left, so the clock has let the timer go.
    EXPECT_EQ(timer->getReferenceCount(), 1);
}

TEST_F(FrameClock, CallbacksMayShrinkTheListThatIsBeingWalked) {
    Listener dropped;
    Listener kept;
    for (Listener* each : {&listener, &dropped, &kept}) {
        clock.registerTick(each);
    }
    // Ticks are called in the order of registration, so this runs while the two others are still
    // waiting. The next one must be skipped, and the one after it must not be.
    listener.then = [&] {
        clock.unregisterTick(&listener);
        clock.unregisterTick(&dropped);
    };
    step(1s);
    EXPECT_THAT(dropped.take(), IsEmpty());
    EXPECT_THAT(kept.take(), ElementsAre("tick 1"));

    clock.registerUpdater(&dropped);
    clock.registerUpdater(&kept);
    // Updaters are called last first, so kept empties the list before dropped has had its turn.
    kept.then = [&] { clock.unregisterAllUpdaters(); };
    step(250ms);
    EXPECT_THAT(dropped.take(), IsEmpty());

    const auto timer = make<ZTimer>(&dropped, 1, 0.25F);
    timer->registerTimer(&listener, 2, 0.25F);
    clock.registerTimer(timer);
    listener.take();
    listener.then = [&] { timer->unregisterTimer(&dropped, 1); };
    step(250ms);
    EXPECT_THAT(listener.take(), ElementsAre("timer 2 x1"));
    EXPECT_THAT(dropped.take(), IsEmpty());
}

TEST_F(FrameClock, TheNinthTickDelegateIsRefusedUntilOneIsGone) {
    const test::LogCapture log;
    std::vector<engine::Ref<Listener>> eight;
    for (int i = 0; i < 8; ++i) {
        clock.registerTick(eight.emplace_back(make<Listener>()));
    }
    // Registering a delegate twice changes nothing: it takes no further place, hears one tick and
    // is not logged as refused.
    clock.registerTick(eight[0]);
    clock.registerTick(&listener);
    step(1s);
    EXPECT_EQ(log.count("The count of ticks must be not larger then 8"), 1);
    EXPECT_THAT(listener.take(), IsEmpty());
    EXPECT_THAT(eight[0]->take(), ElementsAre("tick 1"));

    // The clock does not own its tick delegates. Destroying one frees its place without a call to
    // unregister it.
    eight.pop_back();
    clock.registerTick(&listener);
    step(1s);
    EXPECT_THAT(listener.take(), ElementsAre("tick 1"));
}

TEST_F(FrameClock, APauseArrivesAsOneLongFrameInWhichDelaysStandStill) {
    clock.registerTick(&listener);
    clock.asyncProcess(make<ZInvocation>(&listener, &Listener::first, 1, nullptr, 0.25F), false);
    clock.pauseAllTimers();
    clock.asyncProcess(make<ZInvocation>(&listener, &Listener::second, 2), false);
    // During the pause, calls without a delay still run, while ticks and the 0.25 s delay wait.
    step(60s);
    EXPECT_THAT(listener.take(), ElementsAre("second 2"));

    clock.resumeAllTimers();
    step(5s);
    // The first frame after the pause brings all 65 s as one tick, but none of it counts for the
    // delay. These two steps make up the 0.25 s, and the call is made in the frame after them.
    step(125ms);
    step(125ms);
    EXPECT_THAT(listener.take(), ElementsAre("tick 65"));
    step(0s);
    EXPECT_THAT(listener.take(), ElementsAre("first 1"));
}

TEST_F(FrameClock, ACountDownStopsAtZeroAndMayBeDestroyedByItsDelegate) {
    auto countDown = make<ZCountDown>(3, &listener);
    for (int second = 0; second < 4; ++second) {
        step(1s);
    }
    EXPECT_THAT(listener.take(), ElementsAre("left 2", "left 1", "left 0"));

    countDown->updateSeconds(3);
    listener.then = [&] { countDown = nullptr; };
    // Five seconds pass in one frame, which is reported once, as 0 and not below. The delegate
    // destroys the count-down in that call, and the next frame must not reach it.
    step(5s);
    step(1s);
    EXPECT_THAT(listener.take(), ElementsAre("left 0"));
}

TEST_F(FrameClock, AnInvocationReplacesOnlyTheSameOperationOfTheSameTarget) {
    Listener other;
    clock.asyncProcess(make<ZInvocation>(&listener, &Listener::first, 1), true);
    clock.asyncProcess(make<ZInvocation>(&listener, &Listener::second, 2), true);
    clock.asyncProcess(make<ZInvocation>(&other, &Listener::first, 3), true);
    // This takes the place of invocation 1 in the queue and so still runs before 2. Invocation 5
    // asks for no replacement and joins the end.
    clock.asyncProcess(make<ZInvocation>(&listener, &Listener::first, 4), true);
    clock.asyncProcess(make<ZInvocation>(&listener, &Listener::second, 5), false);
    EXPECT_THAT(listener.take(), IsEmpty());
    step(0s);
    EXPECT_THAT(listener.take(), ElementsAre("first 4", "second 2", "second 5"));
    EXPECT_THAT(other.take(), ElementsAre("first 3"));

    // On the main thread itself the call is made at once, and its result is returned without a
    // frame.
    EXPECT_EQ(clock.processOnMainThread(make<ZInvocation>(&listener, &Listener::first, 6, &other), false), &other);
}

TEST(TimeHelper, CountsHundredthsAndWraps) {
    // The milliseconds are cut to 32 bits before the division, so only 1234 of them remain, or 123
    // hundredths. Dividing first would give another number.
    engine::Clock::useManualTime(std::chrono::milliseconds((5LL << 32) + 1234));
    EXPECT_EQ(TimeHelper::currentTimeInMS(), 123);
    EXPECT_EQ(TimeHelper::timeIntervalSinceDate(100), 23);
}

using HandOffThread = FrameClock;

TEST_F(HandOffThread, WorkersGetTheirOwnResultsFromTheMainThread) {
    constexpr int kWorkers = 4;
    constexpr int kCalls = 25;
    // A plain int will do, because the calls that count it are made inside step, on this thread.
    int runs = 0;
    std::atomic<int> finished = 0;
    std::vector<std::jthread> workers;
    workers.reserve(kWorkers);
    for (int worker = 0; worker < kWorkers; ++worker) {
        workers.emplace_back([&, worker] {
            for (int call = 0; call < kCalls; ++call) {
                const auto answer = [&runs, worker] {
                    ++runs;
                    return make<engine::String>(std::to_string(worker));
                };
                const bool waits = call % 2 == 0;
                const auto result = clock.processOnMainThread(make<ZInvocation>(answer), waits);
                // A call that does not wait may come back without a result, but a result it does
                // bring must be the worker's own.
                if (waits || result) {
                    const auto* text = dynamic_cast<engine::String*>(result.get());
                    EXPECT_TRUE(text && text->asInt() == worker);
                }
            }
            ++finished;
        });
    }
    while (finished < kWorkers) {
        step(1ms);
    }
    // Calls that did not wait may still be queued when the last worker has finished, and this
    // frame runs them.
    step(1ms);
    EXPECT_EQ(runs, kWorkers * kCalls);
}

TEST_F(HandOffThread, AWorkerThatTimesOutGetsNullAndItsCallStillRuns) {
    std::jthread([&] {
        // The main thread is blocked in join and runs no frames, so the wait can only end by its
        // time limit. The call stays in the queue for the next step.
        EXPECT_FALSE(clock.processOnMainThread(make<ZInvocation>(&listener, &Listener::first, 1, &listener), true));
    }).join();
    step(0s);
    EXPECT_THAT(listener.take(), ElementsAre("first 1"));
}

/// Tells how often it was called once the thread has let it go.
class Job : public Object {
public:
    explicit Job(std::promise<int>& calls) : m_result(std::move(calls)) {}
    ~Job() override { m_result.set_value(m_calls); }
    void run(ZThread*) { ++m_calls; }

private:
    std::promise<int> m_result;
    int m_calls = 0;
};

TEST(WorkerThread, EndsAfterItsCallsOrAtAnImmediateFinishAndLetsItsTargetGo) {
    const auto callsOf = [](int loopCount, bool finishes) {
        std::promise<int> calls;
        // The future must be taken before the job moves the promise away.
        auto result = calls.get_future();
        if (const auto thread = ZThread::createThreadAutoRelease(make<Job>(calls), &Job::run, loopCount); finishes) {
            thread->finish();
        }
        // The promise is kept only by the job's destructor, so -1 means that the thread has not
        // let its target go within 10 s.
        return result.wait_for(10s) == std::future_status::ready ? result.get() : -1;
    };
    EXPECT_EQ(callsOf(3, false), 3);
    EXPECT_EQ(callsOf(0, true), 0);
    // How many calls are made before the finish arrives depends on timing, so the test repeats and
    // asks only that the job is let go.
    for (int round = 0; round < 50; ++round) {
        ASSERT_GE(callsOf(ZThread::kUntilFinished, true), 0);
    }
}

} // namespace
} // namespace zolta
