/// The server's operations of the card collection, its battles' replays and its forge.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class BattleAction : int {
    // The collection
    Sell = 311,
    AwakenCard = 1301,
    ComposeBead = 1302,
    StrengthenSymbol = 1401,
    ListCardDrops = 2013,
    SplitCard = 3001,
    ListTreasury = 3002,
    RefreshTreasury = 3003,
    ExchangeTreasury = 3004,

    // Replays
    ListReplays = 1202,
    WatchReplay = 1203,
    ListStageReplays = 1205,
    ListTournamentReplays = 1208,
    WatchTournamentReplay = 1209,
    ListMatchReplays = 1211,
    WatchMatchReplay = 1212,
    ListWeeklyBattles = 1216,
    WatchWeeklyBattle = 1217,
};

template <>
inline constexpr bool isActionSet<BattleAction> = true;

} // namespace game
