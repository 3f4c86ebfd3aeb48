/// The tables of the campaign and the game modes. Each `load` returns the number of ids or records.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/config/Table.h"

#include <array>
#include <string>

namespace game {

/// An enemy formation.
struct ZMonster {
    int id = 0;
    int head = 0; ///< For `ZPlayer::getIcon`.
    std::string name;
    int level = 0;
    std::string description;
    std::array<int, 10> cards{}; ///< 0 for an empty place.

    static Table<ZMonster> monsters;
    static int load();
};

/// A campaign stage at one difficulty, under its map id (see `ZUserMap`).
struct ZLevel {
    int id = 0;
    std::string chapterName;
    std::string stageName;
    int head = 0; ///< That of its monster: the boss card.
    std::string story;
    std::string passCondition;
    int prerequisite = 0; ///< A map id; 0 for none.
    int starChapter = 0;  ///< The index of the chapter whose stars open it. 0 means none, not the first chapter.
    int starsRequired = 0;
    int energyCost = 0;
    int reserved = 0;
    int monster = 0;
    int rewardItem = 0;
    int salary = 0;

    static Table<ZLevel> levels;
    /// After the monsters.
    static int load();
};

/// A keeper of the temple, numbered from 1.
struct ZTemple {
    int id = 0;
    int price = 0; ///< Of one try, in coins.

    static Table<ZTemple> temples;
    static int load();
};

/// A floor of a heaven tower.
struct ZHeaven {
    int id = 0;
    int openingMap = 0; ///< On a tower's first floor: the stage that opens the tower.
    int floor = 0;
    int tower = 0;
    int reserved = 0;
    int enemyCount = 0; ///< On its last floor: the number that the tower's row shows.
    std::array<int, 2> reservedMiddle{};
    std::array<int, 2> reservedTail{};
    std::string dropText;

    static Table<ZHeaven> heavens;
    /// By tower.
    static GroupedTable<ZHeaven> heavensList;
    static int load();
};

/// What it costs to enter a tournament, and the player that the entry's deck is built for.
struct TournamentEntry {
    int id = 0;
    ItemCount cost;
    int deckLevel = 0;
    int deckLeadership = 0;
};

/// A tournament of the colosseum, by type.
struct ZPvp : TournamentEntry {
    static Table<ZPvp> pvps;
    static int load();
};

/// A robot to beat for promotion on the ladder.
struct ZChallenge {
    int layer = 0;
    int step = 0;
    int monster = 0;

    /// By layer.
    static GroupedTable<ZChallenge> challenges;
    static int load();
};

/// A step of a dungeon. The screens take their dungeons from the server, so most columns have no meaning here.
struct ZDungeon {
    int id = 0;
    int difficulty = 0;
    int step = 0;
    std::array<std::string, 33> columns;

    static const ZDungeon* dungeonById(int id);
    static const ZDungeon* dungeonById(int id, int difficulty, int step);

    static Table<ZDungeon> dungeons;
    static int load();
};

struct ZGhost {
    int kind = 0;
    std::string name;

    static Table<ZGhost> ghosts;
    static int load();
};

/// A blessing of the three-realm contest.
struct ZWpBuff {
    static constexpr int kAttackType = 1;

    int id = 0;
    int type = 0; ///< Any but `kAttackType` raises hit points.
    int race = 0;
    int percent = 0;
    int reserved = 0;

    static const ZWpBuff* getWpBuffById(int id) { return wpbuff.find(id); }

    static Table<ZWpBuff> wpbuff;
    static int load();
};

/// A reward for wins in the three-realm contest.
struct ZWpReward {
    int wins = 0;
    int item = 0;
    int count = 0;

    static RowList<ZWpReward> rewards;
    static int load();
};

} // namespace game
