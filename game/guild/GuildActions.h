/// The server's operations of the guild.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

// These numbers are the protocol with the server, so each is written out. The sequence has gaps,
// for example from Donate at 2914 to Search at 2917; counting on automatically would shift all
// that follow. Add new operations with the server's number and leave existing values alone.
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
    BeastAttack = 2919,
    BeastFeed = 2920,
    GuardianInfo = 2921,
    OfficeInfo = 2922,
    CaveList = 2923,
    CaveTeamInfo = 2924,
    CaveSetTeam = 2925,
    CaveRefreshCandidates = 2926,
    CaveInfo = 2927,
    CaveExplore = 2928,
    CaveSwapSeats = 2929,
    CaveFight = 2930,
    CaveBuyLife = 2931,
    ChangeSettings = 2932,
    Log = 2933,
    Enter = 2934,
    Refresh = 2935,
    BattleClearCooldown = 2938,
    BattleCooldownPrice = 2939,
    ShopList = 2960,
    ShopExchange = 2961,
    LeagueInfo = 2962,
    LeagueSignUp = 2963,
    LeagueDrawAgain = 2964,
    LeagueSaveDeck = 2965,
    BattleInfo = 2966,
    BattleChallenge = 2967,
    BattleRefresh = 2968,
    BattlePlayerRanking = 2969,
    BattleGuildRanking = 2970,
    BattleFeed = 2971,
    FortuneList = 2972,
    FortuneCollect = 2973,
    BowlDraw = 2975,
    Ranking = 2976,
};

// Marks the enum as a set of actions, next to its definition because a specialisation must be
// declared before its first use.
template <>
inline constexpr bool isActionSet<GuildAction> = true;

} // namespace game
