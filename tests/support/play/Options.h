/// The flags of a play run: the host's, and those of game time.
#pragma once

#include "desktop/Options.h"

#include <cstdint>

namespace test::playing {

struct Options {
    desktop::Options device;
    std::int64_t seed = 0;
    /// In seconds since 1970; a Wednesday noon on which no festival falls.
    std::int64_t startTime = 1709726400;
    std::string shotFolder;
    bool isDamaging = false;
    bool isVerbose = false;

    void addFlagsTo(CLI::App& app);
    /// Applies the words of a script's `flags` lines. Throws desktop::Mistake.
    void applyFlags(std::vector<std::string> flags);
};

} // namespace test::playing
