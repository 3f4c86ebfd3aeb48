/*
 * Runs play scripts through one driver, which the test's first `play` creates and later calls
 * reuse. A failure that the driver gives back becomes a GoogleTest failure at the caller's file
 * and line, and an exception then leaves the test body. `TearDown` adds the driver's closing
 * checks when the body left no failure behind.
 */
#include "tests/support/PlayFixture.h"

#include "tests/support/play/Driver.h"
#include "tests/support/play/Screen.h"
#include "tests/support/play/Target.h"

#include <utility>

namespace test {

PlayTest::PlayTest() = default;

PlayTest::~PlayTest() = default;

void PlayTest::play(std::string_view script, const char* file, int line) {
    const auto parsed = playing::Script::fromText(script, {file, line}, sourceDir() / "tests/play");
    if (!m_driver) {
        static bool hasStarted = false;
        // The flag outlives the fixture, so the next test in the same process finds it set and
        // stops before it makes a driver.
        if (std::exchange(hasStarted, true)) {
            stop(file, line,
                 "The game has already run in this process: use CTest, or pick one test with --gtest_filter");
        }
        playing::Options options;
        options.applyFlags(parsed.flags);
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        m_driver = std::make_unique<playing::Driver>(options, std::string(test.test_suite_name()) + "." + test.name());
    } else if (!parsed.flags.empty()) {
        // Flags go into the options that the driver is built from, so later ones would have no
        // effect.
        stop(file, line, "Only the first script of a test may have flags");
    }
    if (const auto failure = m_driver->run(parsed.steps)) {
        stop(file, line, failure->report);
    }
}

playing::Session& PlayTest::getSession() {
    if (!m_driver) {
        // Goes through `play`, so that this way of starting the game meets the once-a-process
        // check too.
        play("");
    }
    return m_driver->getSession();
}

std::string PlayTest::dump() {
    return playing::dumpScreen();
}

void PlayTest::TearDown() {
    // A test that never played has no driver to finish.
    if (const auto failure = m_driver && !HasFailure() ? m_driver->finish() : std::nullopt) {
        ADD_FAILURE() << failure->report;
    }
}

engine::Node* PlayTest::findNode(const std::string& target) {
    const auto nodes = playing::Target(target).find();
    return nodes.empty() ? nullptr : nodes.front();
}

void PlayTest::stop(const char* file, int line, const std::string& report) {
    ADD_FAILURE_AT(file, line) << report;
    // GoogleTest takes this exception for a failure that has been reported already.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, file, line, ""});
}

} // namespace test
