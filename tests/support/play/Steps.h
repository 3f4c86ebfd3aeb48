/// What the steps of a play script do (docs/play-scripts.md).
#pragma once

#include "tests/support/play/Script.h"
#include "tests/support/play/Session.h"

namespace test::playing {

/// Throws desktop::Mistake when the step is malformed or fails.
void runStep(Session& session, const Step& step);

} // namespace test::playing
