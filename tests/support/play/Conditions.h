/// What `expect` and `until` can ask about (docs/play-scripts.md).
#pragma once

#include "tests/support/play/Script.h"
#include "tests/support/play/Session.h"

namespace test::playing {

/// Says why it does not hold; nothing when it does.
using Condition = std::function<std::optional<std::string>()>;

/// Takes all of `words`. Throws desktop::Mistake.
Condition parseCondition(Session& session, Words& words, const desktop::SourcePlace& place);

} // namespace test::playing
