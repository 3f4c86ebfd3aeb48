/*
 * Turns the wall clock into a wrapping count of hundredths of a second and subtracts such counts.
 */
#include "Classes/clock/TimeHelper.h"

#include "platform/core/Clock.h"

#include <chrono>
#include <cstdint>

namespace zolta {

int TimeHelper::currentTimeInMS() {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::now()).count();
    // Keeping the low 32 bits as a signed number means that the count can be negative; 12345 ms
    // gives 1234.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds)) / 10;
}

long TimeHelper::timeIntervalSinceDate(long earlier) {
    return static_cast<long>(static_cast<unsigned long>(currentTimeInMS()) - static_cast<unsigned long>(earlier));
}

} // namespace zolta
