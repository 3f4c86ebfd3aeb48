/// The server's operations of the temple.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class TempleAction : int {
    Info = 601,
    Try = 602,
    Collect = 603,
    Jump = 606,
    OneKey = 607,
};

template <>
inline constexpr bool isActionSet<TempleAction> = true;

} // namespace game
