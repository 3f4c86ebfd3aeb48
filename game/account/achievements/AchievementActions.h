/// The server's operations of the achievements.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class AchievementAction : int {
    ListAchievements = 2101,
};

template <>
inline constexpr bool isActionSet<AchievementAction> = true;

} // namespace game
