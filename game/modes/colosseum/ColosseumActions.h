/// The server's operations of the colosseum. Drawing again is the foundation's, since the mall's request makes it.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class ColosseumAction : int {
    Info = 1601,
    SignUp = 1602,
    Bracket = 1603,
    SaveDeck = 1606,
};

template <>
inline constexpr bool isActionSet<ColosseumAction> = true;

} // namespace game
