/// The server's operation of the purchase window.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class PurchaseAction : int {
    /// What was bought: its reply carries the purchase state.
    RefreshPurchases = 2303,
};

template <>
inline constexpr bool isActionSet<PurchaseAction> = true;

} // namespace game
