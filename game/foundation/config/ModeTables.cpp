/*
 * Reads the tables of the campaign and the game modes, and offers lookups for dungeons. Most loads
 * only map columns to fields and pick a key. Stages also depend on another table, since they take
 * their heads from the monsters, which must be loaded before them. Heaven floors go into two
 * tables at once, and dungeons are kept under a number packed from id, difficulty and step.
 */
#include "game/foundation/config/ModeTables.h"

#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/TournamentFile.h"

namespace game {
namespace {

/// Two tokens that only the server reads follow each card.
void readMonsterCards(Tokens& tokens, ZMonster& monster) {
    // Ten cards at three tokens each make 30, so a start at column 5 covers columns 5 to 34. The
    // two discarded tokens keep the next card in step.
    for (int& card : monster.cards) {
        tokens.read(card);
        tokens.take();
        tokens.take();
    }
}

/// "chapter;stars", with the chapter counted from 1.
void readStarRequirement(Tokens& tokens, ZLevel& stage) {
    const std::vector<std::string_view> pieces = splitPieces(tokens.take(), ';');
    // "3;20" gives chapter index 2 and 20 stars. With fewer than two pieces both fields keep 0,
    // which means no requirement.
    if (pieces.size() >= 2) {
        // Widened to 64 bits first, so that subtracting 1 from the lowest int cannot overflow.
        stage.starChapter = engine::toInt(std::int64_t{engine::parseInt(pieces[0])} - 1);
        stage.starsRequired = engine::parseInt(pieces[1]);
    }
}

// Replaces the head read from the stage's own column by that of its monster. When the monster is
// not in the table, the column's value stays.
void takeMonsterHead(ZLevel& stage) {
    if (const ZMonster* monster = ZMonster::monsters.find(stage.monster)) {
        stage.head = monster->head;
    }
}

// Id 2, difficulty 1 and step 3 give 8192 + 256 + 3 = 8451. Keys stay distinct while difficulty
// lies within 0 to 15 and step within 0 to 255.
int dungeonKey(int id, int difficulty, int step) {
    return engine::toInt(std::int64_t{id} * 4096 + std::int64_t{difficulty} * 256 + step);
}

} // namespace

Table<ZMonster> ZMonster::monsters;
Table<ZLevel> ZLevel::levels;
Table<ZTemple> ZTemple::temples;
Table<ZHeaven> ZHeaven::heavens;
GroupedTable<ZHeaven> ZHeaven::heavensList;
Table<ZPvp> ZPvp::pvps;
GroupedTable<ZChallenge> ZChallenge::challenges;
Table<ZDungeon> ZDungeon::dungeons;
Table<ZGhost> ZGhost::ghosts;
Table<ZWpBuff> ZWpBuff::wpbuff;
RowList<ZWpReward> ZWpReward::rewards;

int ZMonster::load() {
    const TableFile<ZMonster> file{"config/monster.txt",
                                   43,
                                   {{0, &ZMonster::id},
                                    {1, &ZMonster::head},
                                    {2, &ZMonster::name},
                                    {3, &ZMonster::level},
                                    {4, &ZMonster::description},
                                    {5, readMonsterCards}}};
    return file.loadInto(monsters, &ZMonster::id);
}

int ZLevel::load() {
    const TableFile<ZLevel> file{"config/guanka_base.txt",
                                 24,
                                 {{0, &ZLevel::id},
                                  {1, &ZLevel::chapterName},
                                  {2, &ZLevel::stageName},
                                  {3, &ZLevel::head},
                                  {4, &ZLevel::story},
                                  {5, &ZLevel::passCondition},
                                  {6, &ZLevel::prerequisite},
                                  {7, readStarRequirement},
                                  {9, &ZLevel::energyCost},
                                  {10, &ZLevel::reserved},
                                  {11, &ZLevel::monster},
                                  {14, &ZLevel::rewardItem},
                                  {23, &ZLevel::salary}},
                                 takeMonsterHead};
    return file.loadInto(levels, &ZLevel::id);
}

int ZTemple::load() {
    const TableFile<ZTemple> file{"config/tongsheng_base.txt", 6, {{0, &ZTemple::id}, {2, &ZTemple::price}}};
    file.loadInto(temples, &ZTemple::id);
    // Adds a default entry under 0, beside the keepers numbered from 1. It counts in the returned
    // size, so keepers 1 to 4 give 5.
    temples.set(0, {});
    return temples.size();
}

int ZHeaven::load() {
    const TableFile<ZHeaven> file{"config/tiangong_base.txt",
                                  35,
                                  {{0, &ZHeaven::id},
                                   {1, &ZHeaven::openingMap},
                                   {2, &ZHeaven::floor},
                                   {3, &ZHeaven::tower},
                                   {4, &ZHeaven::reserved},
                                   {5, &ZHeaven::enemyCount},
                                   {6, &ZHeaven::reservedMiddle},
                                   {29, &ZHeaven::reservedTail}},
                                  [](ZHeaven& floor) { floor.dropText = "1-3星卡片"; }};
    // Both tables are filled by hand from one pass over the file, so they are emptied by hand as
    // well; otherwise a second load would build on the floors of the first.
    heavens.clear();
    heavensList.clear();
    file.forEach([](const ZHeaven& floor) {
        heavens.set(floor.id, floor);
        heavensList.add(floor.tower, floor);
    });
    return heavens.size();
}

int ZPvp::load() {
    return tournamentFile<ZPvp>("config/dalundou.txt").loadInto(pvps, &ZPvp::id);
}

// The steps of a layer share its number as their key, so the table is grouped.
int ZChallenge::load() {
    const TableFile<ZChallenge> file{
        "config/tianti_jinjie.txt", 3, {{0, &ZChallenge::layer}, {1, &ZChallenge::step}, {2, &ZChallenge::monster}}};
    return file.loadInto(challenges, &ZChallenge::layer);
}

const ZDungeon* ZDungeon::dungeonById(int id) {
    // The table's key also holds difficulty and step, so an id alone has to be searched for row by
    // row. The first match in the table's order is returned, whatever its difficulty and step, or
    // null when there is none.
    const auto row =
        std::find_if(dungeons.begin(), dungeons.end(), [id](const auto& entry) { return entry.second.id == id; });
    return row == dungeons.end() ? nullptr : &row->second;
}

const ZDungeon* ZDungeon::dungeonById(int id, int difficulty, int step) {
    return dungeons.find(dungeonKey(id, difficulty, step));
}

// Column 0 is listed twice on purpose: once for the parsed id, and once as the start of the 33
// texts that keep the whole row. Difficulty and step are likewise both parsed and kept as text.
int ZDungeon::load() {
    const TableFile<ZDungeon> file{
        "config/fuben.txt",
        33,
        {{0, &ZDungeon::id}, {5, &ZDungeon::difficulty}, {10, &ZDungeon::step}, {0, &ZDungeon::columns}}};
    // The key must come from the same function that dungeonById uses, or its direct lookup would
    // miss the rows.
    return file.loadInto(dungeons, [](const ZDungeon& row) { return dungeonKey(row.id, row.difficulty, row.step); });
}

int ZGhost::load() {
    const TableFile<ZGhost> file{"config/zilei.txt", 4, {{0, &ZGhost::kind}, {1, &ZGhost::name}}};
    return file.loadInto(ghosts, &ZGhost::kind);
}

int ZWpBuff::load() {
    const TableFile<ZWpBuff> file{
        "config/wp_buff.txt",
        5,
        {{0, &ZWpBuff::id}, {1, &ZWpBuff::type}, {2, &ZWpBuff::race}, {3, &ZWpBuff::percent}, {4, &ZWpBuff::reserved}}};
    return file.loadInto(wpbuff, &ZWpBuff::id);
}

// The rewards are loaded without a key, so they form a plain list in which several rows may have
// the same number of wins.
int ZWpReward::load() {
    const TableFile<ZWpReward> file{
        "config/wp_shenglijiangli.txt", 3, {{0, &ZWpReward::wins}, {1, &ZWpReward::item}, {2, &ZWpReward::count}}};
    return file.loadInto(rewards);
}

} // namespace game
