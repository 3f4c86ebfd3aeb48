/// The flags of a play run: the host's, and those of game time.
#pragma once

#include "desktop/Options.h"

#include <cstdint>

namespace test::playing {

struct Options {
    Options();

    desktop::Options device;
    std::int64_t seed = 0;
    /// In seconds since 1970; a Wednesday noon on which no festival falls.
    std::int64_t startTime = 1709726400;
    /// Where `shot` writes its pictures; empty for shots/ in the build folder. The environment's TOVRA_SHOTS gives
    /// the default: a folder, or "off" for no pictures, which spares a run the painting and the PNG files.
    std::string shotFolder;
    bool takesPictures = true;
    bool isDamaging = false;
    bool isVerbose = false;
    /// Every tap that is not held lifts before the next frame.
    bool hasQuickTaps = false;
    /// Where to write the registered classes that came on screen; empty for nowhere.
    std::string shownClassesFile;
    /// Where to write the registered classes that were in a picture; empty for nowhere.
    std::string picturedClassesFile;

    void addFlagsTo(CLI::App& app);
    /// Applies the words of a script's `flags` lines. Throws desktop::Mistake.
    void applyFlags(std::vector<std::string> flags);
};

} // namespace test::playing
