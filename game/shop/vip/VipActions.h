/// The server's operations of the VIP window.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class VipAction : int {
    ListRewards = 2201, ///< Which levels' gifts were taken.
    CollectReward = 2202,
};

template <>
inline constexpr bool isActionSet<VipAction> = true;

} // namespace game
