/// The tables behind cards and magics: what they are, what they can do and what it costs to strengthen them.
/// Names and descriptions are finished texts, shown as they stand. Each `load` returns the number of ids.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/config/Table.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// What the records of cards, magics and symbols share.
struct ZKey {
    ZKey() = default;
    ZKey(const ZKey&) = default;
    ZKey(ZKey&&) = default;
    ZKey& operator=(const ZKey&) = default;
    ZKey& operator=(ZKey&&) = default;
    virtual ~ZKey() = default;

    int id = 0;
    std::string picture; ///< The stem of the pictures' file names.
    std::string name;
    std::string description;
    int stars = 0;
    int race = 0; ///< 0 all, 1 earth, 2 water, 3 fire, 4 wood, 5 metal.
    int maxLevel = 0;
};

struct CardSkill {
    int id = 0;          ///< 0 for none.
    std::string trigger; ///< The text for "on entering" or "on dying"; empty for an ordinary skill.
};

struct AwakeningMaterial {
    int id = 0; ///< A card up to 9000, a magic above; 0 for none.
    int level = 0;
};

/// One of the three steps of a card's awakening.
struct CardFeature {
    std::string title;
    std::string description;
    ItemCount bead;
    std::array<AwakeningMaterial, 2> materials{}; ///< Only the third feature has a second one.
    int reserved = 0;
    int effect = 0;      ///< Of the first feature an HP bonus, of the second an attack bonus, of the third a skill id.
    std::string trigger; ///< Of that skill.

    bool exists() const { return !isNone(title); }
};

enum class CardType {
    Fighter = 1,
    Fruit = 2,
    NoMaterial = 3, ///< Never offered as a material for strengthening.
};

struct ZCard : ZKey {
    CardType type{};
    int attack = 0;
    int attackPerLevel = 0;
    int hp = 0;
    int hpPerLevel = 0;
    int waitRounds = 0;
    int leadership = 0;
    int awakenedLeadership = 0; ///< Once the third feature is awakened.
    int splitValue = 0;         ///< Above 0: the card can be split into materials.
    std::array<CardSkill, 4> skills{};
    std::array<CardFeature, 3> features{};

    static Table<ZCard> cards;
    static int load(std::string_view path = "config/card_basic.txt");
};

/// A magic at one level.
struct ZMagic : ZKey {
    std::string fireCondition;
    int reserved = 0;
    int skill = 0;
    int fireTimes = 0;
    std::string flightAnimation; ///< May be none: see `isNone`.

    /// By id, then by level from 0.
    static GroupedTable<ZMagic> magics;
    static int load();
};

/// Each of the animations may be none: see `isNone`.
struct ZSkill {
    static constexpr int kLinkKind = 2;

    int id = 0;
    std::string icon;
    std::string name;
    std::string description;
    int kind = 0;
    int linkedSkill = 0;      ///< The skill that one of `kLinkKind` stands for.
    std::string casterEffect; ///< "1": the caster lunges.
    std::string targetAnimation;
    std::array<std::string, 2> effectAnimations;    ///< A battle record picks one by its index.
    std::array<std::string, 2> effectCasterEffects; ///< Beside each effect animation; the battle plays neither.

    static Table<ZSkill> skills;
    static int load();
};

/// Each of the animations may be none: see `isNone`.
struct ZBuff {
    int type = 0;
    std::string icon;
    std::string name;
    std::string description;
    int value = 0;
    std::string loopAnimation; ///< On whatever carries the buff.
    std::string reservedAnimation;
    std::string triggerAnimation;
    std::string endAnimation;

    static Table<ZBuff> buffs;
    static int load();
};

/// What strengthening takes and gives, for a card or magic of some stars and level.
struct ZStrong {
    int key = 0;
    int levelUpExp = 0;
    int price = 0;       ///< In coins.
    int materialExp = 0; ///< What it gives as a material, apart from the experience that it has gathered.
    int reserved = 0;
    std::array<int, 3> awakenCosts{}; ///< In coins, for each feature of a card.

    static int cardKey(int stars, int level, CardType type);
    static int magicKey(int stars, int level);
    /// The level is held to 0..maxLevel.
    static const ZStrong& forCard(const ZCard& card, int level);
    static const ZStrong& forMagic(const ZMagic& magic, int level);

    static Table<ZStrong> strongs;
    static int load();
};

enum class SymbolBonus {
    Hp = 1,
    Attack = 2,
};

/// A technology of the four symbols at one level.
struct ZSymbol : ZKey {
    int level = 0;
    int levelUpExp = 0; ///< 0 at the last level.
    SymbolBonus bonusType{};
    int bonus = 0;
    int coinsPerExp = 0;

    /// By id, then by level from 0.
    static GroupedTable<ZSymbol> symbols;
    static int load();
};

/// The frames of a race: the first two are sprite frames, the large one is a picture file.
std::string raceFrameSmall(int race);
std::string raceFrameMiddle(int race);
std::string raceFrameLarge(int race);

} // namespace game
