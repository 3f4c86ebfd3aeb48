/// The server's operations of the three-realm contest.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class ContestAction : int {
    Info = 3101,
    Fight = 3102,
    RerollOpponents = 3103,
    Ranking = 3104,
    Revenge = 3106,
    Feed = 3107,
    ChooseBuff = 3108,
    RerollBuffs = 3109,
    BuyFight = 3110,
    StreakRewards = 3111,
};

template <>
inline constexpr bool isActionSet<ContestAction> = true;

} // namespace game
