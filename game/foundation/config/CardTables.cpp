/*
 * Reads the text tables of cards, magics, skills, buffs, strengthening and symbols into static
 * tables where the game looks records up. Each load describes its file as a list of column
 * positions, and a position names either a field to fill or a reader for columns that need more
 * than a plain conversion. A reader pulls tokens in order from its start column, so the number and
 * order of its reads must match the file. Strengthening rows for cards and magics share one table
 * under a packed number; loading and lookup both build that number with the same key functions.
 */
#include "game/foundation/config/CardTables.h"

#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/TableFile.h"
#include "game/foundation/text/ZLocalString.h"

#include <fmt/format.h>

namespace game {
namespace {

// The symbol file has no column for the highest level, so ZSymbol::load writes this value into
// each record.
constexpr int kSymbolMaxLevel = 50;
/// Set in the stars of a key, it keeps the magics' keys apart from the cards'.
constexpr int kMagicKeyBit = 16;

/// "1203" is an ordinary skill, "1203_1" fires on entering and "1203_0" on dying.
CardSkill parseSkill(std::string_view token) {
    // The whole token goes to parseInt, mark included: "1203_1" gives the id 1203.
    CardSkill skill{parseInt(token), {}};
    // Only the first character after the mark counts: '1' means entering, and anything else, even
    // nothing, means dying. Without a mark the trigger stays empty.
    if (const std::size_t mark = token.find('_'); mark != std::string_view::npos) {
        skill.trigger = text(token.substr(mark + 1).starts_with('1') ? "ZSKILL_ENTER" : "ZSKILL_DEAD");
    }
    return skill;
}

// A material is written like an item count, but its second number is a level: id 305 with the
// number 10 is card 305 at level 10.
AwakeningMaterial parseMaterial(std::string_view pair) {
    const ItemCount material = parseItemCount(pair);
    return {material.id, material.count};
}

// Takes four tokens, one for each place in the card's skills. Started at column 16 it ends with
// column 19, right before the features.
void readSkills(Tokens& tokens, ZCard& card) {
    for (CardSkill& skill : card.skills) {
        skill = parseSkill(tokens.take());
    }
}

// Takes six tokens for each of the three features, in the order of the file. Started at column 20,
// that makes 18 tokens and ends with column 37, the last of the 38. A token must be taken even
// where its content goes unused, or the ones after it shift.
void readFeatures(Tokens& tokens, ZCard& card) {
    for (CardFeature& feature : card.features) {
        // This compares addresses, so the loop variable must stay a reference; a copy would never
        // match the last element.
        const bool isThird = &feature == &card.features.back();
        tokens.read(feature.title);
        tokens.read(feature.description);
        tokens.read(feature.bead);
        // Taken before the branch, so that the position moves on by one token whichever way the
        // materials are read.
        const std::string_view materials = tokens.take();
        // For the first two features the whole token is one pair, and the second place keeps id 0
        // for none.
        if (!isThird) {
            feature.materials[0] = parseMaterial(materials);
        } else if (const std::vector<std::string_view> pairs = splitPieces(materials, ','); pairs.size() >= 2) {
            // The third feature parts its pairs by a comma. With fewer than two pairs both places
            // keep id 0.
            feature.materials = {parseMaterial(pairs[0]), parseMaterial(pairs[1])};
        }
        tokens.read(feature.reserved);
        const std::string_view effect = tokens.take();
        feature.effect = parseInt(effect);
        // The third effect is written like a card's skill, so one token gives both the id and the
        // trigger: "1203_1" sets effect to 1203 and the trigger to the entering text.
        if (isThird) {
            feature.trigger = parseSkill(effect).trigger;
        }
    }
}

// The number is parsed as a decimal first, so "2.0" gives Fruit just as "2" does. The cast checks
// nothing: a number outside 1 to 3 is kept as a CardType without a name.
void readCardType(Tokens& tokens, ZCard& card) {
    card.type = static_cast<CardType>(toInt(parseDouble(tokens.take())));
}

template <std::size_t index>
void readSkillEffect(Tokens& tokens, ZSkill& skill) {
    // The caster effect stands before the animation in the file, so these two reads must keep
    // their order. Index 0 starts at column 19 and index 1 at column 28.
    tokens.read(skill.effectCasterEffects[index]);
    tokens.read(skill.effectAnimations[index]);
}

// Takes stars, level and type, in that order, and packs them at once, since a record keeps only
// the key.
void readCardKey(Tokens& tokens, ZStrong& row) {
    std::array<int, 3> parts{};
    tokens.read(parts);
    row.key = ZStrong::cardKey(parts[0], parts[1], static_cast<CardType>(parts[2]));
}

// Magics have no type column, so this takes two tokens and the plain fields go on at column 2
// instead of 3.
void readMagicKey(Tokens& tokens, ZStrong& row) {
    std::array<int, 2> parts{};
    tokens.read(parts);
    row.key = ZStrong::magicKey(parts[0], parts[1]);
}

} // namespace

// The grouped tables hold several rows under one id, one for each level; the plain ones hold one
// row for a key.
Table<ZCard> ZCard::cards;
GroupedTable<ZMagic> ZMagic::magics;
Table<ZSkill> ZSkill::skills;
Table<ZBuff> ZBuff::buffs;
Table<ZStrong> ZStrong::strongs;
GroupedTable<ZSymbol> ZSymbol::symbols;

int ZCard::load(std::string_view path) {
    const TableFile<ZCard> file{path,
                                38,
                                {{0, &ZCard::id},
                                 {1, &ZCard::picture},
                                 {2, &ZCard::name},
                                 {3, &ZCard::description},
                                 {4, &ZCard::stars},
                                 {5, &ZCard::race},
                                 {6, readCardType},
                                 {7, &ZCard::maxLevel},
                                 {8, &ZCard::attack},
                                 {9, &ZCard::attackPerLevel},
                                 {10, &ZCard::hp},
                                 {11, &ZCard::hpPerLevel},
                                 {12, &ZCard::waitRounds},
                                 {13, &ZCard::leadership},
                                 {14, &ZCard::awakenedLeadership},
                                 {15, &ZCard::splitValue},
                                 {16, readSkills},
                                 {20, readFeatures}}};
    return file.loadInto(cards, &ZCard::id);
}

// Only the id is given as the key, and ZMagic has no level field, so a row's level is its place
// among the rows of the same id. The rows of a magic must therefore stand in the file by rising
// level, from 0.
int ZMagic::load() {
    const TableFile<ZMagic> file{"config/fabao_base.txt",
                                 15,
                                 {{0, &ZMagic::id},
                                  {1, &ZMagic::picture},
                                  {2, &ZMagic::name},
                                  {3, &ZMagic::description},
                                  {4, &ZMagic::fireCondition},
                                  {5, &ZMagic::stars},
                                  {6, &ZMagic::race},
                                  {7, &ZMagic::reserved},
                                  {8, &ZMagic::maxLevel},
                                  {12, &ZMagic::skill},
                                  {13, &ZMagic::fireTimes},
                                  {14, &ZMagic::flightAnimation}}};
    return file.loadInto(magics, &ZMagic::id);
}

int ZSkill::load() {
    const TableFile<ZSkill> file{"config/skill.txt",
                                 30,
                                 {{0, &ZSkill::id},
                                  {1, &ZSkill::icon},
                                  {2, &ZSkill::name},
                                  {3, &ZSkill::description},
                                  {10, &ZSkill::casterEffect},
                                  {11, &ZSkill::targetAnimation},
                                  {12, &ZSkill::kind},
                                  {13, &ZSkill::linkedSkill},
                                  {19, readSkillEffect<0>},
                                  {28, readSkillEffect<1>}}};
    return file.loadInto(skills, &ZSkill::id);
}

int ZBuff::load() {
    const TableFile<ZBuff> file{"config/BUFF.txt",
                                15,
                                {{0, &ZBuff::type},
                                 {1, &ZBuff::icon},
                                 {2, &ZBuff::name},
                                 {3, &ZBuff::description},
                                 {10, &ZBuff::value},
                                 {11, &ZBuff::loopAnimation},
                                 {12, &ZBuff::reservedAnimation},
                                 {13, &ZBuff::triggerAnimation},
                                 {14, &ZBuff::endAnimation}}};
    return file.loadInto(buffs, &ZBuff::type);
}

// Packs three numbers into one: 3 stars, level 10 and type 2 give 768 + 160 + 2 = 930. Keys stay
// distinct while level and type each lie within 0 to 15. The sum is formed in 64 bits, so large
// input does not overflow before toInt.
int ZStrong::cardKey(int stars, int level, CardType type) {
    return toInt(std::int64_t{stars} * 256 + std::int64_t{level} * 16 + static_cast<int>(type));
}

// Setting the bit adds 16 to stars below 16, and the type is 0: 3 stars at level 5 give 19 * 256 +
// 80 = 4944.
int ZStrong::magicKey(int stars, int level) {
    return cardKey(stars | kMagicKeyBit, level, {});
}

// The lower bound is applied first and maxLevel last, so with a maxLevel of 10 level 12 reads as
// 10 and level -1 as 0. Unlike std::clamp, this order is also defined for a maxLevel below 0.
const ZStrong& ZStrong::forCard(const ZCard& card, int level) {
    return strongs[cardKey(card.stars, std::min(std::max(level, 0), card.maxLevel), card.type)];
}

// The level goes into the key as given, with no holding to maxLevel as in forCard.
const ZStrong& ZStrong::forMagic(const ZMagic& magic, int level) {
    return strongs[magicKey(magic.stars, level)];
}

int ZStrong::load() {
    const TableFile<ZStrong> cardFile{"config/card_other.txt",
                                      10,
                                      {{0, readCardKey},
                                       {3, &ZStrong::levelUpExp},
                                       {4, &ZStrong::price},
                                       {5, &ZStrong::materialExp},
                                       {6, &ZStrong::reserved},
                                       {7, &ZStrong::awakenCosts}}};
    const TableFile<ZStrong> magicFile{"config/fabao_other.txt",
                                       6,
                                       {{0, readMagicKey},
                                        {2, &ZStrong::levelUpExp},
                                        {3, &ZStrong::price},
                                        {4, &ZStrong::materialExp},
                                        {5, &ZStrong::reserved}}};
    // The cards go in first as a whole table, and the magics are then added row by row, so strongs
    // holds both and the returned size counts both.
    cardFile.loadInto(strongs, &ZStrong::key);
    magicFile.forEach([](const ZStrong& row) { strongs.set(row.key, row); });
    return strongs.size();
}

int ZSymbol::load() {
    const TableFile<ZSymbol> file{"config/technology_base.txt",
                                  9,
                                  {{0, &ZSymbol::id},
                                   {1, &ZSymbol::picture},
                                   {2, &ZSymbol::level},
                                   {3, &ZSymbol::name},
                                   {4, &ZSymbol::description},
                                   {5, &ZSymbol::levelUpExp},
                                   {6, &ZSymbol::bonusType},
                                   {7, &ZSymbol::bonus},
                                   {8, &ZSymbol::coinsPerExp}},
                                  [](ZSymbol& symbol) { symbol.maxLevel = kSymbolMaxLevel; }};
    return file.loadInto(symbols, &ZSymbol::id);
}

// The race number goes into the name unchecked: race 3 gives "card_c_3.png".
std::string raceFrameSmall(int race) {
    return fmt::format("card_c_{}.png", race);
}

std::string raceFrameMiddle(int race) {
    return fmt::format("card_b_{}.png", race);
}

std::string raceFrameLarge(int race) {
    return fmt::format("game/card/382_524/card_a_{}.png", race);
}

} // namespace game
