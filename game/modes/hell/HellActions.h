/// The server's operations of the hell tower.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class HellAction : int {
    Ranking = 2701,
    Info = 2702,
    Challenge = 2703,
    FastPass = 2704,
};

template <>
inline constexpr bool isActionSet<HellAction> = true;

} // namespace game
