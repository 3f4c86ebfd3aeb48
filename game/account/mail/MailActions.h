/// The server's operations of the mail box.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class MailAction : int {
    ListMail = 2501,
    ReadMail = 2502,
    DeleteMail = 2503,
    DeleteAllMail = 2504,
};

template <>
inline constexpr bool isActionSet<MailAction> = true;

} // namespace game
