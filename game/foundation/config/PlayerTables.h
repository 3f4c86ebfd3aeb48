/// The tables of a player's progress: levels, props, functions, achievements, guides and tips.
/// Each `load` returns the number of ids or tips.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/config/Table.h"

#include <array>
#include <string>

namespace game {

/// A player level.
struct ZHero {
    static constexpr int kMaxLevel = 120;

    int level = 0;
    int exp = 0; ///< What it takes to get here from the level below.
    int hp = 0;
    int leadership = 0;
    int reserved = 0;
    int allowance = 0; ///< The number that the level-up box announces below the increases.
    int cardSlots = 0;
    int magicSlots = 0;
    int decks = 0;
    std::array<int, 3> reservedTail{};
    int unlockedFunction = 0; ///< The id of a `ZBuilding`; 0 for none.

    /// Levels above the last read as the last.
    static const ZHero& forLevel(int level);

    static Table<ZHero> heros;
    static int load();
};

/// A currency, bead or token. A fragment has a row too, for its name.
struct ZProp {
    int id = 0;
    int kind = 0;
    std::string icon; ///< A sprite frame.
    std::string name;
    bool flag = false;
    int value = 0;

    static const ZProp* getProp(int id) { return props.find(id); }

    static Table<ZProp> props;
    static int load();
};

enum class UnlockKind {
    Always = 0,
    PlayerLevel = 1,
    StagePassed = 2,
};

/// A function of the game, under the tag of its building or button in the city. See `ZPlayer::isFunctionOpen`.
struct ZBuilding {
    int id = 0;
    std::string name;
    std::string unlockText;
    UnlockKind unlockKind{};
    int unlockValue = 0;       ///< A level or a map id.
    std::string idleAnimation; ///< May be none: see `isNone`.
    std::string lockAnimation;

    static Table<ZBuilding> buildings;
    static int load();
};

struct ZAchieve {
    int id = 0;
    int order = 0;
    std::string name;
    std::string description;
    int reserved = 0;
    int kind = 0;       ///< The counter that it tracks.
    std::string target; ///< For the counted kinds, a number.
    int gold = 0;
    int coins = 0;
    int reservedAmount = 0;
    int stones = 0;
    ItemCount money; ///< The one amount that is shown: stones, else coins, else gold.
    ItemCount item;
    int group = 0; ///< The tab, 1 to 5.

    static Table<ZAchieve> achieves;
    static RowList<ZAchieve> achievelist;
    static int load();
};

/// A step of a guide.
struct ZNewbie {
    int guide = 0;
    int step = 0; ///< A note: the place among the guide's rows is what numbers a step.
    int reserved = 0;
    std::array<std::string, 3> notesBefore;
    int side = 0;     ///< Of the portrait: 0 left, 1 right.
    int portrait = 0; ///< For `ZPlayer::getIcon`; below 0 keeps the portrait.
    std::string chat; ///< "0" hides the chat dialog.
    std::array<std::string, 2> notesAfter;
    std::string reward; ///< "0", or a list for `parseItemCounts` (Pieces.h).

    /// By guide; step n is at index n - 1.
    static GroupedTable<ZNewbie> newbies;
    static int load();
};

struct ZTips {
    /// A random tip; empty when there are none.
    static std::string roll();

    static RowList<std::string> strings;
    static int load();
};

} // namespace game
