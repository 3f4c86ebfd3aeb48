/// The tables of the guild. Each `load` returns the number of ids.
#pragma once

#include "game/foundation/config/ModeTables.h"

namespace game {

/// A job in the guild.
struct ZFcMember {
    int job = 0;
    int exp = 0; ///< The contribution that it takes to rise past this job.
    std::array<int, 4> reserved{};
    bool mayKick = false;
    bool mayAccept = false;

    /// A job without a row has no rights.
    static const ZFcMember& memberById(int job) { return members[job]; }

    static Table<ZFcMember> members;
    static int load();
};

/// A step of a guild cave. The screens read a cave's first.
struct ZFcCave {
    int id = 0;
    std::string name;
    std::string picture; ///< A sprite frame.
    std::string description;
    int teamSize = 0; ///< A kind: 1, 2 or 3.
    std::array<int, 2> reserved{};
    std::array<std::string, 4> reservedTexts;

    static GroupedTable<ZFcCave> caves;
    static int load();
};

struct ZFcCaveEvent {
    int id = 0;
    int kind = 0;
    std::string name;
    std::string icon; ///< A sprite frame.
    std::string description;
    std::array<int, 4> reserved{};
    std::array<std::string, 2> reservedTexts;

    static Table<ZFcCaveEvent> events;
    static int load();
};

/// A guild technology at one level.
struct ZFcTech {
    int id = 0;
    int level = 0;
    int maxLevel = 0;
    std::string icon; ///< A sprite frame.
    int category = 0; ///< The tab of the hall, from 1.
    std::string name;
    std::string effect;
    int levelUpExp = 0;
    std::string requirement; ///< For the next level: "technology;level", or a text that begins with "0" for none.
    std::array<int, 2> reserved{};
    int fortuneDraws = 0; ///< The number that the fortune pavilion shows.

    static const ZFcTech& techById(int id, int level) { return events[id][level]; }

    /// By id, then by level from 0.
    static GroupedTable<ZFcTech> events;
    static int load();
};

/// An entry to the guild league.
struct ZFcPvp : TournamentEntry {
    static Table<ZFcPvp> pvps;
    static int load();
};

struct ZFcIcon {
    int id = 0;
    std::string picture; ///< A sprite frame.

    static Table<ZFcIcon> icons;
    static int load();
};

/// A building of the guild, under the tag of its button.
struct ZFcBuilding {
    int id = 0;
    std::string name;
    std::string lockText;
    int requiredTech = 0; ///< 0 for none.
    int requiredLevel = 0;
    std::string lockAnimation;

    static Table<ZFcBuilding> buildings;
    static int load();
};

} // namespace game
