/// The server's operations of the boss invasion that its shared windows send.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class BossAction : int {
    Info = 2801,
    Ranking = 2802,
    Attack = 2803,
    ListRewards = 2804,
    ClearCooldown = 2805,
    CooldownPrice = 2806,
    Feed = 2807,
};

template <>
inline constexpr bool isActionSet<BossAction> = true;

} // namespace game
