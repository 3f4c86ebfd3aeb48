/// The server's operations of the ladder arena. The rows and the point exchange send some of them too.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class LadderAction : int {
    Info = 1501,
    Challenge = 1503,
    BuyAttempts = 1504,
    Exchange = 1505,
    ListFamous = 1507,
    ChallengeRobot = 1509,
    BuyRobotAttempts = 1510,
};

template <>
inline constexpr bool isActionSet<LadderAction> = true;

} // namespace game
