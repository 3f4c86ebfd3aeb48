/// The one source of time. Tests and play scripts stop it and move it by hand. Safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Wall-clock time since the epoch.
    static Duration now();
    static std::int64_t nowSeconds() { return std::chrono::duration_cast<std::chrono::seconds>(now()).count(); }
    /// Time since some fixed moment, which a change of the device's date does not move.
    static Duration steady();

    /// From here on time stands at `sinceEpoch` and moves only through `advance`.
    static void useManualTime(Duration sinceEpoch);
    static void advance(Duration step);
};

} // namespace engine
