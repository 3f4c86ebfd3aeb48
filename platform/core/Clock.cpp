#include "platform/core/Clock.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> g_manual{false};
std::atomic<Clock::Duration::rep> g_manualTime{0};

template <class Source>
Clock::Duration read() {
    if (g_manual) {
        return Clock::Duration(g_manualTime);
    }
    return std::chrono::duration_cast<Clock::Duration>(Source::now().time_since_epoch());
}

} // namespace

Clock::Duration Clock::now() {
    return read<std::chrono::system_clock>();
}

Clock::Duration Clock::steady() {
    return read<std::chrono::steady_clock>();
}

void Clock::useManualTime(Duration sinceEpoch) {
    g_manualTime = sinceEpoch.count();
    g_manual = true;
}

void Clock::advance(Duration step) {
    g_manualTime += step.count();
}

} // namespace engine
