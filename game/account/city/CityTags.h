/// The tags of the city's buttons. They are also the ids of the function table, and number the buttons' "new" marks.
#pragma once

namespace game::city {

enum Tag {
    // Buildings
    kCampaign = 101,
    kForge = 102,
    kArena = 103,
    kHeavenTower = 104,
    kTemple = 105,
    kHellTower = 106,
    kAwakening = 107,
    kFourSymbols = 108,
    kDungeons = 109,
    kGuild = 110,

    // Menu buttons
    kChat = 201,
    kShop = 202,
    kDeck = 203,
    kFragments = 204,
    kMainMenu = 205,
    kColosseum = 206,
    kNews = 207,
    kActivities = 208,
    kRewards = 209,
    kTopUp = 210,
    kAssistant = 211,
    kInvasion = 212,
    kGhostHunt = 213,
    kFriends = 214,

    // The header
    kAvatar = 301,
    kVip = 302,
    kEnergy = 303,
    kChristmas = 305,
    kNewYear = 306,
};

inline constexpr int kFirstBuilding = kCampaign;
inline constexpr int kLastBuilding = kGuild;
inline constexpr int kFirstMenuButton = kChat;
inline constexpr int kLastMenuButton = kFriends;

} // namespace game::city
