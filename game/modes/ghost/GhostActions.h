/// The server's operations of the ghost hunt.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class GhostAction : int {
    List = 1002,
    Fight = 1003,
    Arrest = 1004,
    ClearCooldown = 1005,
    ResetLevel = 1006,
    ListTasks = 1007,
    CollectTask = 1008,
    RenewTasks = 1009,
    CooldownPrice = 1010,
};

template <>
inline constexpr bool isActionSet<GhostAction> = true;

} // namespace game
