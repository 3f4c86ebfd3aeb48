/// Runs play scripts against a session and reports the step that fails (docs/play-scripts.md).
#pragma once

#include "tests/support/play/Script.h"
#include "tests/support/play/Session.h"

namespace test::playing {

/// A step that failed.
struct Failure {
    desktop::SourcePlace place;
    /// The step and the reason, the screen, the end of the log and the path of a picture.
    std::string report;
};

class Driver {
public:
    /// `name` is for the picture of a failure. Throws desktop::Mistake when the game cannot be set up.
    Driver(const Options& options, std::string name);

    std::optional<Failure> run(const std::vector<Step>& steps);
    /// After the last step: a `reply` that nothing asked for fails, since the script did not test what it meant to.
    std::optional<Failure> finish();

    Session& getSession() { return m_session; }

private:
    Failure describeFailure(const Step& step, std::string_view reason);

    std::string m_name;
    Session m_session;
};

} // namespace test::playing
