/*
 * Reads the guild's tables: jobs, caves, cave events, technologies, league entries, icons and
 * buildings. Each load lists which column fills which field, hands the rows to a static table
 * under one key field and returns the result of loadInto. Caves and technologies are grouped,
 * since several rows share an id there. An array field fills from consecutive columns, so changing
 * its size also moves where the next field has to start.
 */
#include "game/foundation/config/GuildTables.h"

#include "game/foundation/config/TournamentFile.h"

namespace game {

Table<ZFcMember> ZFcMember::members;
GroupedTable<ZFcCave> ZFcCave::caves;
Table<ZFcCaveEvent> ZFcCaveEvent::events;
GroupedTable<ZFcTech> ZFcTech::events;
Table<ZFcPvp> ZFcPvp::pvps;
Table<ZFcIcon> ZFcIcon::icons;
Table<ZFcBuilding> ZFcBuilding::buildings;

// The four reserved numbers start at column 2 and run through column 5, which is why the rights
// begin at column 6.
int ZFcMember::load() {
    const TableFile<ZFcMember> file{"config/member.txt",
                                    8,
                                    {{0, &ZFcMember::job},
                                     {1, &ZFcMember::exp},
                                     {2, &ZFcMember::reserved},
                                     {6, &ZFcMember::mayKick},
                                     {7, &ZFcMember::mayAccept}}};
    return file.loadInto(members, &ZFcMember::job);
}

// The two reserved numbers take columns 5 and 6, column 7 is left unread, and the four texts fill
// columns 8 to 11.
int ZFcCave::load() {
    const TableFile<ZFcCave> file{"config/menpaifb.txt",
                                  12,
                                  {{0, &ZFcCave::id},
                                   {1, &ZFcCave::name},
                                   {2, &ZFcCave::picture},
                                   {3, &ZFcCave::description},
                                   {4, &ZFcCave::teamSize},
                                   {5, &ZFcCave::reserved},
                                   {8, &ZFcCave::reservedTexts}}};
    return file.loadInto(caves, &ZFcCave::id);
}

int ZFcCaveEvent::load() {
    const TableFile<ZFcCaveEvent> file{"config/menpaisj.txt",
                                       11,
                                       {{0, &ZFcCaveEvent::id},
                                        {1, &ZFcCaveEvent::kind},
                                        {2, &ZFcCaveEvent::name},
                                        {3, &ZFcCaveEvent::icon},
                                        {4, &ZFcCaveEvent::description},
                                        {5, &ZFcCaveEvent::reserved},
                                        {9, &ZFcCaveEvent::reservedTexts}}};
    return file.loadInto(events, &ZFcCaveEvent::id);
}

// Only the id is passed as the key, while techById uses the level as an index within the group.
// The rows of a technology must therefore stand in the file by rising level, from 0, for that
// index to agree with the level column.
int ZFcTech::load() {
    const TableFile<ZFcTech> file{"config/menpaibase.txt",
                                  12,
                                  {{0, &ZFcTech::id},
                                   {1, &ZFcTech::level},
                                   {2, &ZFcTech::maxLevel},
                                   {3, &ZFcTech::icon},
                                   {4, &ZFcTech::category},
                                   {5, &ZFcTech::name},
                                   {6, &ZFcTech::effect},
                                   {7, &ZFcTech::levelUpExp},
                                   {8, &ZFcTech::requirement},
                                   {9, &ZFcTech::reserved},
                                   {11, &ZFcTech::fortuneDraws}}};
    return file.loadInto(events, &ZFcTech::id);
}

// The layout comes from tournamentFile, which ZPvp uses too, so a change to the shared
// TournamentEntry columns affects both files. The rows still land in a table of their own.
int ZFcPvp::load() {
    return tournamentFile<ZFcPvp>("config/paihangqianzhan.txt").loadInto(pvps, &ZFcPvp::id);
}

int ZFcIcon::load() {
    const TableFile<ZFcIcon> file{"config/tubiao.txt", 2, {{0, &ZFcIcon::id}, {1, &ZFcIcon::picture}}};
    return file.loadInto(icons, &ZFcIcon::id);
}

// The id is matched with a button's tag, so renumbering a row in the file ties its name and lock
// to another button.
int ZFcBuilding::load() {
    const TableFile<ZFcBuilding> file{"config/gongnengbase.txt",
                                      6,
                                      {{0, &ZFcBuilding::id},
                                       {1, &ZFcBuilding::name},
                                       {2, &ZFcBuilding::lockText},
                                       {3, &ZFcBuilding::requiredTech},
                                       {4, &ZFcBuilding::requiredLevel},
                                       {5, &ZFcBuilding::lockAnimation}}};
    return file.loadInto(buildings, &ZFcBuilding::id);
}

} // namespace game
