/// The one source of chance: the POSIX 48-bit generator, with a state of its own. Safe on any thread.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::int64_t value);
    /// In [0, 2^31).
    static int next();
    /// `next()` modulo `bound`; 0 when the bound is not positive.
    static int below(int bound);

    /// Is added to every seed from now on. The game seeds from the clock, so this is how a test in game time varies
    /// its luck.
    static void setSalt(std::int64_t salt);
};

} // namespace engine
