/// The server's account of a battle, as the client reads it. docs/battle.md lists the keys of each event.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <array>
#include <map>
#include <optional>

namespace game {

class ZPlayer;

inline constexpr int kPlayerSide = 0;
inline constexpr int kOpponentSide = 1;
inline constexpr std::array kSides{kPlayerSide, kOpponentSide};

template <class T>
using BySide = std::array<T, kSides.size()>;

constexpr bool isSide(int number) {
    return number == kPlayerSide || number == kOpponentSide;
}

constexpr int sideOfCard(int cardId) {
    return cardId >= 1 ? kPlayerSide : kOpponentSide;
}

enum class ZSeqType {
    Checkpoint = 0,
    Start = 1,
    End = 2,
    TidyWaitingRow = 3,
    TidyLanes = 4,
    NewRound = 5,
    Draw = 6,
    WaitToLane = 7,
    WaitToGrave = 8,
    LaneToGrave = 9,
    LaneToOut = 10,
    GraveToLane = 11,
    GraveToOut = 12,
    GraveToWait = 13,
    AttackHero = 14,
    AttackCard = 15,
    SkillAtHero = 16,
    SkillAtCards = 17,
    HeroHp = 18,
    CardHp = 19,
    CardAttack = 20,
    EffectOnCard = 21,
    EffectOnHero = 22,
    BuffTrigger = 23,
    BuffOnCard = 24,
    BuffOffCard = 25,
    MagicAtCards = 26,
    SilentA = 27,
    SilentB = 28,
    EffectOnCards = 29,
    BuffsOffCard = 30,
    BuffOnGrave = 31,
    BuffOffGrave = 32,
    SkillAtGrave = 33,
    EffectOnGrave = 34,
    MagicAtHero = 35,
    Countdown = 36,
};

inline constexpr int kSeqTypeCount = 37;

/// One event of a battle.
struct ZBattleSeq {
    ZSeqType type{};
    /// As sent: whoever uses it checks it.
    int side = 0;
    Ref<Object> record;

    DataView operator[](std::string_view key) const { return DataView(record)[key]; }
};

/// Nothing for a record whose "P" has fewer than three fields or names no known type.
std::optional<ZBattleSeq> parse2seq(DataView record);

/// What one side brings to the battle.
struct BattleParty {
    /// Its hit points are the maximum.
    Ref<ZPlayer> hero;
    /// The card records by their id in this battle.
    std::map<int, Ref<Object>> cards;
    /// The array of magic records.
    Ref<Object> magics;
};

/// From the first start record of a reply's "Seq". Without one, both parties have a blank hero and nothing else.
BySide<BattleParty> parseParties(DataView records);

} // namespace game
