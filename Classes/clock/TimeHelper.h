/// A coarse stopwatch on the wall clock.
#pragma once

namespace zolta {

struct TimeHelper {
    /// Counts hundredths of a second, in spite of its name, and wraps around.
    static int currentTimeInMS();
    static long timeIntervalSinceDate(long earlier);
};

} // namespace zolta
