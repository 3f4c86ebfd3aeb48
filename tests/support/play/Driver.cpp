/*
 * Runs a script's steps in order on one session and turns the first problem into a failure with a
 * full report. The session lives across calls of `run`, so a later script goes on where the last
 * one stopped. `finish` comes after the last script and looks for what no single step can show,
 * such as replies that were never used.
 */
#include "tests/support/play/Driver.h"

#include "tests/support/play/CrashReport.h"
#include "tests/support/play/Screen.h"
#include "tests/support/play/Steps.h"

#include <fmt/format.h>

namespace test::playing {
namespace {

/// Under damage a script goes on past failed steps, until it has plainly lost its way.
constexpr int kToleratedSteps = 8;
constexpr std::size_t kReportedLines = 25;
constexpr std::size_t kReportedLineLength = 240;

std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

Driver::Driver(const Options& options, std::string name) : m_name(std::move(name)), m_session(options) {}

std::optional<Failure> Driver::run(const std::vector<Step>& steps) {
    int failedSteps = 0;
    for (const Step& step : steps) {
        m_session.getJournal().note(fmt::format("{:.2f} s > {}", m_session.getTime(), firstLine(step.text)));
        // Set before the step runs, since a crash leaves no later chance to say where it happened.
        setCrashHeadline(fmt::format("{}: error: {}\n  the game crashed (c++filt makes the stack readable)\n",
                                     step.place.toString(), firstLine(step.text)));
        try {
            runStep(m_session, step);
            // Checked after each step, so that a problem is reported with the step that brought it
            // up.
            m_session.checkContent();
        } catch (const Hang& hang) {
            // A hang fails the run even under damage, where a `Mistake` is tolerated.
            return describeFailure(step, hang.what());
        } catch (const desktop::Mistake& mistake) {
            if (!m_session.isDamaging()) {
                return describeFailure(step, mistake.what());
            }
            // Counts failed steps in the whole call, not in a row. The eighth ends the script
            // early, and the run still counts as passed.
            if (++failedSteps == kToleratedSteps) {
                break;
            }
        }
    }
    // With no headline the crash handler prints nothing, so a crash in the test's own code is not
    // blamed on the last step.
    setCrashHeadline({});
    return std::nullopt;
}

std::optional<Failure> Driver::finish() {
    // A damaged run may have skipped steps, so unused replies prove nothing.
    if (m_session.isDamaging()) {
        return std::nullopt;
    }
    if (const auto unused = m_session.getJava().getReplies().getUnused(); !unused.empty()) {
        return describeFailure({"reply", unused.front(), {}}, "no request ever asked for this reply");
    }
    try {
        // Code of the test may have changed the screen since the last step.
        m_session.checkContent();
    } catch (const desktop::Mistake& mistake) {
        return describeFailure({"after the last step", {m_name}, {}}, mistake.what());
    }
    return std::nullopt;
}

Failure Driver::describeFailure(const Step& step, std::string_view reason) {
    std::string headline = fmt::format("{}: error: {}\n  {}\n", step.place.toString(), firstLine(step.text), reason);
    for (const desktop::SourcePlace& place : step.includedFrom) {
        headline += fmt::format("  included from {}\n", place.toString());
    }

    std::string report = headline + "\nThe end of the log:\n";
    for (const std::string& line : m_session.getJournal().getLastLines(kReportedLines)) {
        // Each entry gets one line, cut at `kReportedLineLength`.
        report += fmt::format("  {:.{}}\n", firstLine(line), kReportedLineLength);
    }
    report += "\n" + dumpScreen();
    try {
        report += fmt::format("Picture: {}\n", m_session.takeShot(m_name + ".failed.png"));
    } catch (const desktop::Mistake& noPicture) {
        // A missing picture is only noted, so that it cannot hide the failure being described.
        report += fmt::format("No picture: {}\n", noPicture.what());
    }
    // Once more, for whoever reads only the end.
    return {step.place, report + "\n" + headline};
}

} // namespace test::playing
