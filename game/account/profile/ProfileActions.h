/// The server's operations of the profile: the unlocked pictures, and the choice of a head.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class ProfileAction : int {
    GetProfile = 1901,
    ChangeAvatar = 2301,
};

template <>
inline constexpr bool isActionSet<ProfileAction> = true;

} // namespace game
