/// The server's operations of the game's own friends.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class FriendAction : int {
    ListFriends = 901,
    ListFriendRequests = 902,
};

template <>
inline constexpr bool isActionSet<FriendAction> = true;

} // namespace game
