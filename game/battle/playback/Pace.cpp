/*
 * Picks the wait before the next playback step from the types of the step just played and of the
 * one to come. The first rule that matches wins. If none does, the interval is the default when
 * `proceed` is set, and otherwise stays as the step before left it.
 */
#include "game/battle/playback/Pace.h"

namespace game {
namespace {

constexpr float kBrief = 0.1F;
constexpr float kDrawnToLane = 0.3F;
constexpr float kStrikeStep = 0.45F;
constexpr float kMagicDisplay = 1.5F;
/// After a wait as short as this, cards may still be on their way.
constexpr float kHurried = 0.31F;
constexpr int kMagicDisplayPhase = 3;

bool isStrike(ZSeqType type) {
    return type >= ZSeqType::AttackHero && type <= ZSeqType::SkillAtCards;
}

} // namespace

void Pace::checkInterval(ZSeqType current, ZSeqType next) {
    using enum ZSeqType;
    const auto follows = [&](ZSeqType first, ZSeqType second) { return current == first && next == second; };
    const bool quickSuccession = next == Draw || follows(WaitToLane, WaitToLane) ||
                                 follows(WaitToLane, TidyWaitingRow) || follows(TidyLanes, TidyLanes) ||
                                 (follows(TidyLanes, NewRound) && proceed) ||
                                 (follows(EffectOnCard, CardHp) && !proceed) || follows(CardHp, BuffOnCard);
    if (proceed) {
        interval = default_interval;
    }
    if (quickSuccession) {
        interval = kBrief;
    } else if (follows(Draw, WaitToLane)) {
        interval = kDrawnToLane;
    } else if (isStrike(next) && phase != 0) {
        interval = kStrikeStep;
    } else if ((isStrike(next) || next == MagicAtCards) && phase == 0 && !proceed && interval <= kHurried) {
        // Say cards went to their lanes 0.1 apart and the last step cleared `proceed`: an attack
        // would follow at once. Setting it again makes the attack wait the full 0.5, so the cards
        // can arrive.
        proceed = true;
        interval = default_interval;
    } else if (next == MagicAtCards && phase == kMagicDisplayPhase) {
        interval = kMagicDisplay;
    }
}

} // namespace game
