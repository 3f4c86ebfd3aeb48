/*
 * Counts the allocations of 500 clock steps while one listener takes ticks, updates and a
 * countdown, and fails on a single one.
 */
#include "Classes/clock/ZCountDown.h"
#include "Classes/clock/ZTimerManager.h"
#include "bench/Bench.h"

namespace {

using namespace std::chrono_literals;

struct Listener : zolta::ZTickDelegate, zolta::ZUpdateDelegate, zolta::ZCountDownDelegate {
    void onTick(int) override {}
    void onUpdate(float) override {}
    void onCountTick(zolta::ZCountDown*, int) override {}
};

} // namespace

/// Ten seconds of frames in which timers, ticks and updaters run and delayed work waits, but nothing is posted.
void bench::run() {
    engine::Clock::useManualTime(1000h);
    zolta::ZTimerManager& clock = *zolta::ZTimerManager::getInstance();
    Listener listener;
    clock.registerTick(&listener);
    clock.registerUpdater(&listener);
    const zolta::ZCountDown countDown(3600, &listener);
    // The delay of 3600 lies far past the ten seconds that the loop covers (500 steps of 20 ms),
    // so this work stays queued throughout. It is made before the count starts, so its own
    // allocation is left out.
    clock.asyncProcess(engine::make<zolta::ZInvocation>([] {}, 3600.0F), false);

    const auto allocations = countAllocations([&] {
        for (int frame = 0; frame < 500; ++frame) {
            engine::Clock::advance(20ms);
            clock.visit({});
        }
    });
    report("frame clock: allocations in 500 idle steps", static_cast<double>(allocations), 0);
}
