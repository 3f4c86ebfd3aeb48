/// The server's operations of the shop.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class MallAction : int {
    ListGoods = 701,
};

template <>
inline constexpr bool isActionSet<MallAction> = true;

} // namespace game
