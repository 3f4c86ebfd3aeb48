/// The server's operations of the guild.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class GuildAction : int {
    Create = 2901,
    List = 2902,
    Info = 2903,
    Apply = 2904,
    ListApplications = 2905,
    Accept = 2906,
    Reject = 2907,
    Kick = 2908,
    ListMembers = 2909,
    Disband = 2910,
    Leave = 2911,
    Appoint = 2912,
    ClearAppointCooldown = 2913,
    Donate = 2914,
    Search = 2917,
    Detail = 2918,
    GuardianInfo = 2921,
    OfficeInfo = 2922,
    ChangeSettings = 2932,
    Log = 2933,
    Enter = 2934,
    Refresh = 2935,
    ShopList = 2960,
    ShopExchange = 2961,
    FortuneList = 2972,
    FortuneCollect = 2973,
    BowlDraw = 2975,
};

template <>
inline constexpr bool isActionSet<GuildAction> = true;

} // namespace game
