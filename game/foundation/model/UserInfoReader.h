/// Copies the "UserInfo" of a reply into the current player's model and announces the change.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string_view>

namespace game {

/// Posted last, with the "UserInfo" dictionary as its object.
inline constexpr std::string_view kUserInfoChanged = "userInfoChaged";
inline constexpr std::string_view kMailChanged = "mailchange";
inline constexpr std::string_view kPurchasesChanged = "IapBuyListChange";

/// Each part that is present is written whole: a key that it lacks reads as 0. Without "UserInfo" nothing happens.
void parseUserInfo(DataView reply);

} // namespace game
