/*
 * Fills the static tables of a player's progress from text files and answers look-ups in them.
 * Apart from the tips, which are single tokens added straight to a list, a `load` describes its
 * record by a token count and columns. `loadInto` then empties the container, reads the columns of
 * each record, runs the completion function if there is one, and stores the result. Look-ups by id
 * share these containers, so before a load they find only empty records.
 */
#include "game/foundation/config/PlayerTables.h"

#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/TableFile.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kGuildBuilding = 110;

// Runs once the columns are read, so it extends the animation name that came from token 5.
void addGuildBanner(ZBuilding& building) {
    if (building.id == kGuildBuilding) {
        building.idleAnimation += "qizhi_a0";
    }
}

void chooseMoney(ZAchieve& achievement) {
    // The order sets the priority, since a later positive amount overwrites an earlier one. Gold
    // 100, coins 0 and stones 5 give 5 stones; with none above 0, `money` stays zero.
    for (const ItemCount money : {ItemCount{items::kGold, achievement.gold}, ItemCount{items::kCoin, achievement.coins},
                                  ItemCount{items::kStone, achievement.stones}}) {
        if (money.count > 0) {
            achievement.money = money;
        }
    }
}

/// The other reward of an achievement: "id_count", or "id;count" as in the other tables.
void readOtherReward(Tokens& tokens, ZAchieve& achievement) {
    // The token is read-only, so the underscore is replaced in a copy: "41_3" becomes "41;3" and
    // gives {41, 3}. A lone "0" has one piece and gives zeros.
    std::string pair(tokens.take());
    std::ranges::replace(pair, '_', ';');
    achievement.item = parseItemCount(pair);
}

} // namespace

Table<ZHero> ZHero::heros;
Table<ZProp> ZProp::props;
Table<ZBuilding> ZBuilding::buildings;
Table<ZAchieve> ZAchieve::achieves;
RowList<ZAchieve> ZAchieve::achievelist;
GroupedTable<ZNewbie> ZNewbie::newbies;
RowList<std::string> ZTips::strings;

const ZHero& ZHero::forLevel(int level) {
    // Level 130 reads row 120. Low levels are not clamped: one without a row gives the shared
    // empty record, so the reference is valid either way.
    return heros[std::min(level, kMaxLevel)];
}

int ZHero::load() {
    const TableFile<ZHero> file{"config/hero_base.txt",
                                13,
                                {{0, &ZHero::level},
                                 {1, &ZHero::exp},
                                 {2, &ZHero::hp},
                                 {3, &ZHero::leadership},
                                 {4, &ZHero::reserved},
                                 {5, &ZHero::allowance},
                                 {6, &ZHero::cardSlots},
                                 {7, &ZHero::magicSlots},
                                 {8, &ZHero::decks},
                                 {9, &ZHero::reservedTail},
                                 {12, &ZHero::unlockedFunction}}};
    file.loadInto(heros, &ZHero::level);
    // The two zero rows must follow `loadInto`, which empties the table first. They replace rows
    // of the same level from the file and count in the returned size: levels 1 to 120 give 122.
    heros.set(-1, {});
    heros.set(0, {});
    return heros.size();
}

int ZProp::load() {
    const TableFile<ZProp> file{"config/item_base.txt",
                                6,
                                {{0, &ZProp::id},
                                 {1, &ZProp::kind},
                                 {2, &ZProp::icon},
                                 {3, &ZProp::name},
                                 {4, &ZProp::flag},
                                 {5, &ZProp::value}}};
    // A later row with the same id replaces the earlier one, so the result counts distinct ids,
    // not rows.
    return file.loadInto(props, &ZProp::id);
}

int ZBuilding::load() {
    const TableFile<ZBuilding> file{"config/function.txt",
                                    7,
                                    {{0, &ZBuilding::id},
                                     {1, &ZBuilding::name},
                                     {2, &ZBuilding::unlockText},
                                     {3, &ZBuilding::unlockKind},
                                     {4, &ZBuilding::unlockValue},
                                     {5, &ZBuilding::idleAnimation},
                                     {6, &ZBuilding::lockAnimation}},
                                    addGuildBanner};
    return file.loadInto(buildings, &ZBuilding::id);
}

int ZAchieve::load() {
    const TableFile<ZAchieve> file{"config/achievement.txt",
                                   13,
                                   {{0, &ZAchieve::id},
                                    {1, &ZAchieve::order},
                                    {2, &ZAchieve::name},
                                    {3, &ZAchieve::description},
                                    {4, &ZAchieve::reserved},
                                    {5, &ZAchieve::kind},
                                    {6, &ZAchieve::target},
                                    {7, &ZAchieve::gold},
                                    {8, &ZAchieve::coins},
                                    {9, &ZAchieve::reservedAmount},
                                    {10, &ZAchieve::stones},
                                    {11, &readOtherReward},
                                    {12, &ZAchieve::group}},
                                   chooseMoney};
    // The list keeps the file's order and repeated ids; the table below is copied from it, so
    // `money` and `item` are already set in both.
    file.loadInto(achievelist);
    achieves.clear();
    for (const ZAchieve& achievement : achievelist) {
        achieves.set(achievement.id, achievement);
    }
    // Ids 1, 2 and 2 give 2 here, while `achievelist` holds three records.
    return achieves.size();
}

int ZNewbie::load() {
    const TableFile<ZNewbie> file{"config/Beginners_guide.txt",
                                  12,
                                  {{0, &ZNewbie::guide},
                                   {1, &ZNewbie::step},
                                   {2, &ZNewbie::reserved},
                                   {3, &ZNewbie::notesBefore},
                                   {6, &ZNewbie::side},
                                   {7, &ZNewbie::portrait},
                                   {8, &ZNewbie::chat},
                                   {9, &ZNewbie::notesAfter},
                                   {11, &ZNewbie::reward}}};
    // Counts guides, not steps. Rows of one guide need not be adjacent in the file: each goes to
    // the end of its guide's group, and that order gives its index, whatever `step` says.
    return file.loadInto(newbies, &ZNewbie::guide);
}

std::string ZTips::roll() {
    // Returned as a copy, so the text outlasts a later load, which writes over the rows of the
    // list.
    return strings[engine::Random::below(strings.size())];
}

int ZTips::load() {
    strings.clear();
    // With one token per record, `front` always has an element. The tip is copied, because the
    // reader uses the same buffer again for the next one.
    readTokenRecords("config/tips.txt", 1, [](std::span<const std::string> tip) { strings.add(tip.front()); });
    return strings.size();
}

} // namespace game
