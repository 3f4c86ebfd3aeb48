/// The server's operations of the reward centre.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class RewardAction : int {
    ListRewards = 1801,
    CollectRewards = 1802,
};

template <>
inline constexpr bool isActionSet<RewardAction> = true;

} // namespace game
