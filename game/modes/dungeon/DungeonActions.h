/// The server's operations of the dungeons.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class DungeonAction : int {
    List = 2601,
    Step = 2602,
    Reset = 2603,
    Finish = 2604, ///< Completes the run at once, for gold.
};

template <>
inline constexpr bool isActionSet<DungeonAction> = true;

} // namespace game
