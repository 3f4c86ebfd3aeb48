/*
 * Gathers the settings of a run from three places: the defaults in the header, the environment and
 * flags. The constructor reads the environment first, so flags parsed later override it. The
 * callbacks write straight into this object, which must outlive the parsing and stay in place.
 */
#include "tests/support/play/Options.h"

#include "desktop/Mistake.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace test::playing {

Options::Options() {
    // An unset or empty variable leaves the defaults: pictures on, with an empty folder.
    if (const char* shots = std::getenv("TOVRA_SHOTS"); shots && *shots) {
        takesPictures = std::string_view(shots) != "off";
        shotFolder = takesPictures ? shots : "";
    }
}

void Options::addFlagsTo(CLI::App& app) {
    const auto setTime = [this](const std::string& text) {
        // Zeroed because the format sets no seconds. Text left over after the minutes is refused,
        // so "2024-12-25T09:30:00" fails.
        std::tm time{};
        const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M", &time);
        if (!end || *end != '\0') {
            throw CLI::ValidationError("--time takes a date and a time, such as 2024-12-25T09:30");
        }
        // `timegm` reads the fields as UTC, so the result does not depend on the host's time zone.
        startTime = timegm(&time);
    };
    device.addFlagsTo(app);
    app.add_option("--seed", seed, "Varies the game's luck, the damage and the monkey (0)");
    app.add_flag_callback(
        "--damage", [this] { isDamaging = true; }, "Damages replies; only a crash or a hang is then a failure");
    app.add_option_function<std::string>("--time", setTime, "When the run starts, in UTC (2024-03-06T12:00)");
    app.add_option_function<std::string>(
           "--shots",
           [this](const std::string& folder) {
               shotFolder = folder;
               // Naming a folder turns pictures back on even when the environment said "off".
               takesPictures = true;
           },
           "Where pictures go (shots/ in the build folder)")
        ->type_name("DIR");
    app.add_flag_callback(
        "--quick-taps", [this] { hasQuickTaps = true; }, "Lifts the finger of every tap before the next frame");
    app.add_flag_callback(
        "-v,--verbose", [this] { isVerbose = true; }, "Prints each step and the game's log");
    app.add_option("--shown", shownClassesFile, "Writes the registered windows and cells that came on screen")
        ->type_name("FILE");
    app.add_option("--pictured", picturedClassesFile, "Writes the registered windows and cells that were in a picture")
        ->type_name("FILE");
}

void Options::applyFlags(std::vector<std::string> flags) {
    CLI::App app;
    addFlagsTo(app);
    // CLI11 takes a vector of arguments in reverse order, the last word first.
    std::reverse(flags.begin(), flags.end());
    try {
        app.parse(flags);
    } catch (const CLI::ParseError& error) {
        throw desktop::Mistake(std::string("in the script's flags: ") + error.what());
    }
}

} // namespace test::playing
