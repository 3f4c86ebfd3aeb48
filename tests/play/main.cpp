// tovra-play: runs one play script without a display (docs/play-scripts.md).

#include "tests/support/play/Driver.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

using namespace test::playing;

constexpr int kStepFailed = 1;
constexpr int kCouldNotRun = 2;

Script readScript(const std::string& path) {
    if (path != "-") {
        return Script::fromFile(path);
    }
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    return Script::fromText(text, {"stdin"}, test::sourceDir() / "tests/play");
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the second parse of the command line cannot fail where the first did not.
int main(int argc, char** argv) {
    // So that a crash loses nothing of what was printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    CLI::App app("Plays a script against the game, without a display and in game time.");
    std::string path;
    Options options;
    app.add_option("script", path, "A .play file, or - for standard input")->required();
    options.addFlagsTo(app);
    CLI11_PARSE(app, argc, argv);

    try {
        const Script script = readScript(path);
        // The command line has the last word.
        options = {};
        options.applyFlags(script.flags);
        app.parse(argc, argv);

        Driver driver(options, path == "-" ? "stdin" : std::filesystem::path(path).stem().string());
        auto failure = driver.run(script.steps);
        failure = failure ? failure : driver.finish();
        if (failure) {
            std::cerr << failure->report;
            return kStepFailed;
        }
        return 0;
    } catch (const desktop::Mistake& mistake) {
        std::cerr << mistake.what() << '\n';
        return kCouldNotRun;
    }
}
