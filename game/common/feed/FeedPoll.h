/// How the live feeds of the boss, the contest and the guild ask for what is new: on a schedule of their window,
/// with the version of what they hold, without the busy indicator and without error boxes.
#pragma once

#include "game/foundation/net/Action.h"

#include <functional>
#include <optional>

namespace engine {
class Node;
}

namespace game {

/// Each period `version` is asked; nothing is posted while it has none. A second call replaces the first.
void pollFeed(engine::Node& node, ActionCode action, float period, std::function<std::optional<int>()> version);
void stopFeed(engine::Node& node);

} // namespace game
