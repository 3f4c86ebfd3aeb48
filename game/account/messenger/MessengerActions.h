/// The server's operations of the messenger's friends.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class MessengerAction : int {
    ListInviteRewards = 915,
    MergeLineFriends = 916,
    GiveEnergy = 917,
    CollectEnergy = 918,
    GiveEnergyToAll = 919,
    CollectEnergyFromAll = 920,
};

template <>
inline constexpr bool isActionSet<MessengerAction> = true;

} // namespace game
