/// The actions of the game server, and the notifications that announce their replies.
#pragma once

#include "platform/core/Numbers.h"

#include <string>

namespace game {

/// The operations of the game server, by the number that names them in requests and replies.
enum class ActionId : int {
    None = 0,

    // Player and status
    GetUserInfo = 301,
    AddMoney = 310,
    RefreshCards = 313,
    RefreshMagics = 314,
    GetProfile = 1901,
    ChangeAvatar = 2301,
    RefreshPurchases = 2303,
    ChooseFirstHero = 2306,
    PollStatus = 2307,
    ServerMessage = 2309, ///< Sent by the server on its own.
    PollAssistant = 2310,
    ReportShare = 2312,
    ReportGuideStep = 2402,
    ChangeAccount = 666001,
    ChangePassword = 666002,
    DailyLogin = 666003, ///< Sent by the server on its own.
    HeartBeat = 777001,

    // Decks and the collection
    SelectDeck = 302,
    SaveDeckCards = 303,
    SaveDeckMagics = 304,
    Strengthen = 307, ///< The base that a strengthening type is added to.
    StrengthenCard = 308,
    StrengthenMagic = 309,
    Sell = 311,
    AwakenCard = 1301,
    ComposeBead = 1302,
    StrengthenSymbol = 1401,
    ListCardDrops = 2013,
    SplitCard = 3001,
    ListTreasury = 3002,
    RefreshTreasury = 3003,
    ExchangeTreasury = 3004,

    // Battles and replays
    BattleStart = 401,
    BattleAttack = 402,
    BattleAuto = 403,
    BattleSkip = 404,
    ListReplays = 1202,
    WatchReplay = 1203,
    ListStageReplays = 1205,
    WatchStageReplay = 1206,
    ListTournamentReplays = 1208,
    WatchTournamentReplay = 1209,
    ListMatchReplays = 1211,
    WatchMatchReplay = 1212,
    ViewPlayerDeck = 1214,
    ListWeeklyBattles = 1216,
    WatchWeeklyBattle = 1217,

    // Campaign
    SweepStage = 502,
    CollectSalary = 503,
    BuyEnergy = 504,

    // Temple
    TempleInfo = 601,
    TempleTry = 602,
    TempleCollect = 603,
    TempleExchangeMagic = 605,
    TempleJump = 606,
    TempleOneKey = 607,
    TempleListExchanges = 608,

    // Shop, VIP and exchanges
    ListGoods = 701,
    BuyGoods = 702,
    ExchangeFragments = 1102,
    ListProducts = 1721, ///< The store's products; they come from the Java side, not from the server.
    ListVipRewards = 2201,
    CollectVipReward = 2202,

    // Heaven tower
    HeavenList = 801,
    HeavenTry = 802,
    HeavenReset = 803,

    // Friends
    ListFriends = 901,
    ListFriendRequests = 902,
    AddFriend = 903,
    ListInviteRewards = 915,
    MergeLineFriends = 916,
    GiveEnergy = 917,
    CollectEnergy = 918,
    GiveEnergyToAll = 919,
    CollectEnergyFromAll = 920,
    ReportInvitation = 922,

    // Ghost hunt
    GhostMeet = 1001, ///< Sent by the server on its own.
    GhostList = 1002,
    GhostFight = 1003,
    GhostArrest = 1004,
    GhostClearCooldown = 1005,
    GhostResetLevel = 1006,
    GhostListTasks = 1007,
    GhostCollectTask = 1008,
    GhostRenewTasks = 1009,
    GhostCooldownPrice = 1010,

    // Ladder
    LadderInfo = 1501,
    LadderChallenge = 1503,
    LadderBuyAttempts = 1504,
    LadderExchange = 1505,
    LadderListFamous = 1507,
    LadderChallengeRobot = 1509,
    LadderBuyRobotAttempts = 1510,

    // Colosseum
    ColosseumInfo = 1601,
    ColosseumSignUp = 1602,
    ColosseumBracket = 1603,
    ColosseumDrawAgain = 1605,
    ColosseumSaveDeck = 1606,

    // Reward centre, achievements and mail
    ListRewards = 1801,
    CollectRewards = 1802,
    ListAchievements = 2101,
    AchievementReached = 2102, ///< Sent by the server on its own.
    ListMail = 2501,
    ReadMail = 2502,
    DeleteMail = 2503,
    DeleteAllMail = 2504,

    // Limited-time events
    ListEvents = 2001,
    JoinEvent = 2002, ///< Eats the peach or shakes the money tree.
    LuckyBoxInfo = 2003,
    LuckyBoxOpen = 2004,
    CardFlipInfo = 2005,
    CardFlipTurn = 2006,
    CardFlipExchange = 2007,
    TrigramInfo = 2008,
    TrigramOpen = 2009,
    CardExchangeInfo = 2010,
    CardExchangeTrade = 2011,
    RechargeEventInfo = 2014,
    MoneyTreeFeed = 2305,

    // Dungeons
    DungeonList = 2601,
    DungeonStep = 2602,
    DungeonReset = 2603,
    DungeonFinish = 2604,

    // Hell tower
    HellRanking = 2701,
    HellInfo = 2702,
    HellChallenge = 2703,
    HellFastPass = 2704,

    // Boss invasion
    BossInfo = 2801,
    BossRanking = 2802,
    BossAttack = 2803,
    BossListRewards = 2804,
    BossClearCooldown = 2805,
    BossCooldownPrice = 2806,
    BossFeed = 2807,

    // Guild: membership and administration
    GuildCreate = 2901,
    GuildList = 2902,
    GuildInfo = 2903,
    GuildApply = 2904,
    GuildListApplications = 2905,
    GuildAccept = 2906,
    GuildReject = 2907,
    GuildKick = 2908,
    GuildListMembers = 2909,
    GuildDisband = 2910,
    GuildLeave = 2911,
    GuildAppoint = 2912,
    GuildClearAppointCooldown = 2913,
    GuildDonate = 2914,
    GuildSearch = 2917,
    GuildDetail = 2918,
    GuildOfficeInfo = 2922,
    GuildChangeSettings = 2932,
    GuildLog = 2933,
    GuildEnter = 2934,
    GuildRefresh = 2935,

    // Guild: buildings
    GuildBeastAttack = 2919,
    GuildBeastFeed = 2920,
    GuildGuardianInfo = 2921,
    GuildShopList = 2960,
    GuildShopExchange = 2961,
    GuildFortuneList = 2972,
    GuildFortuneCollect = 2973,
    GuildBowlDraw = 2975,

    // Guild: caves
    CaveList = 2923,
    CaveTeamInfo = 2924,
    CaveSetTeam = 2925,
    CaveRefreshCandidates = 2926,
    CaveInfo = 2927,
    CaveExplore = 2928,
    CaveSwapSeats = 2929,
    CaveFight = 2930,
    CaveBuyLife = 2931,

    // Guild: league, battle and rankings
    GuildBattleClearCooldown = 2938,
    GuildBattleCooldownPrice = 2939,
    LeagueInfo = 2962,
    LeagueSignUp = 2963,
    LeagueDrawAgain = 2964,
    LeagueSaveDeck = 2965,
    GuildBattleInfo = 2966,
    GuildBattleChallenge = 2967,
    GuildBattleRefresh = 2968,
    GuildBattlePlayerRanking = 2969,
    GuildBattleGuildRanking = 2970,
    GuildBattleFeed = 2971,
    GuildRanking = 2976,

    // Three-realm contest
    ContestInfo = 3101,
    ContestFight = 3102,
    ContestRerollOpponents = 3103,
    ContestRanking = 3104,
    ContestFightWeekly = 3106,
    ContestFeed = 3107,
    ContestChooseBuff = 3108,
    ContestRerollBuffs = 3109,
    ContestBuyFight = 3110,
    ContestStreakRewards = 3111,
};

using engine::toInt;

constexpr int toInt(ActionId action) {
    return static_cast<int>(action);
}

/// The notification that announces the replies to `action`: its number in decimal.
inline std::string notificationName(ActionId action) {
    return std::to_string(toInt(action));
}

} // namespace game
