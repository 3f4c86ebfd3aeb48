/*
 * Maps each record type to its handler and plays the records that frame a battle: checkpoint,
 * start, new round, countdown and end. A new round passes the move to the other side and then
 * lowers the counts of the waiting cards, which a countdown record can also change singly; both go
 * through `setCountdown`. The end record stops the engine and opens a box or the reward screen,
 * either of which reports back to this object.
 */
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleEffectHelper.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/Commands.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

namespace game {

using Self = ZBattleManager3;

// A plain index into the table, with no search, so `type` must be one of the enumerators.
Self::Handler ZBattleManager3::handlerFor(ZSeqType type) {
    struct Row {
        ZSeqType type;
        Handler handler;
    };
    using enum ZSeqType;
    static constexpr std::array<Row, kSeqTypeCount> kRows{{
        {Checkpoint, &Self::onCheckpoint},
        {Start, &Self::onStart},
        {End, &Self::onEnd},
        {TidyWaitingRow, &Self::onTidyWaitingRow},
        {TidyLanes, &Self::onTidyLanes},
        {NewRound, &Self::onNewRound},
        {Draw, &Self::onDraw},
        {WaitToLane, &Self::onWaitToLane},
        {WaitToGrave, &Self::onWaitToGrave},
        {LaneToGrave, &Self::onLaneToGrave},
        {LaneToOut, &Self::onLaneToOut},
        {GraveToLane, &Self::onLeaveGrave},
        {GraveToOut, &Self::onLeaveGrave},
        {GraveToWait, &Self::onLeaveGrave},
        {AttackHero, &Self::onAttack},
        {AttackCard, &Self::onAttack},
        {SkillAtHero, &Self::onSkillAtSide},
        {SkillAtCards, &Self::onSkillAtCards},
        {HeroHp, &Self::onHeroHp},
        {CardHp, &Self::onCardHp},
        {CardAttack, &Self::onCardAttack},
        {EffectOnCard, &Self::onEffectOnCard},
        {EffectOnHero, &Self::onEffectOnSide},
        {BuffTrigger, &Self::onBuffTrigger},
        {BuffOnCard, &Self::onBuffOnCard},
        {BuffOffCard, &Self::onBuffOffCard},
        {MagicAtCards, &Self::onMagic},
        {SilentA, &Self::onSilent},
        {SilentB, &Self::onSilent},
        {EffectOnCards, &Self::onEffectOnCards},
        {BuffsOffCard, &Self::onBuffsOffCard},
        {BuffOnGrave, &Self::onBuffOnGrave},
        {BuffOffGrave, &Self::onBuffOffGrave},
        {SkillAtGrave, &Self::onSkillAtSide},
        {EffectOnGrave, &Self::onEffectOnSide},
        {MagicAtHero, &Self::onMagic},
        {Countdown, &Self::onCountdown},
    }};
    // Compares each row's address with that of the row its type points to: a type of value 5 has
    // to be in the sixth row. A new type therefore needs its row at the matching place, and a
    // swapped, doubled or forgotten row does not compile.
    static_assert(std::ranges::all_of(kRows, [](const Row& row) { return &row == &kRows[static_cast<int>(row.type)]; }),
                  "the rows stand in the order of their types");
    return kRows[static_cast<int>(type)].handler;
}

Self::Flow ZBattleManager3::onCheckpoint(const ZBattleSeq&) {
    guideAtCheckpoint();
    return goOn();
}

Self::Flow ZBattleManager3::onStart(const ZBattleSeq&) {
    guideAtStart();
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onEnd(const ZBattleSeq& seq) {
    constexpr int kStageKind = 1;

    // The clock is stopped before anything is presented, so that `update` does not go on running
    // behind the box or the reward screen.
    stopListening();
    unscheduleUpdate();
    // Done for watched battles too, so that they do not leave the rewards of an earlier battle
    // standing.
    ZUIHelper::clearRewardInfo();
    // Any value other than the player's side, even a missing one, counts as a win for the
    // opponent.
    const int winner = seq["W"].asInt() == kPlayerSide ? kPlayerSide : kOpponentSide;
    if (isOnlyWatched()) {
        ZMessageBox::show(describeOutcome(winner), {}, ZMessageBox::Buttons::Ok, this);
        return Flow::Tail;
    }
    ZUIHelper::parseRewardInfo(seq["R"]);
    ZUIHelper::lastResult().winner = winner;
    ZUIHelper::lastResult().extra = seq["HR"].asDictionary();
    const std::string condition = m_kind == kStageKind ? ZLevel::levels[m_levelId].passCondition : "";
    present<ZBattleReward>(seq["R"], winner == kPlayerSide, condition)->setDelegate(this);
    return Flow::Tail;
}

// Sides are 0 and 1, so `1 - winner` is the loser. The current player is found by user ID and may
// be either of the two or neither. A win names the loser; the other two texts name the victor.
std::string ZBattleManager3::describeOutcome(int winner) const {
    const ZPlayer& victor = *m_parties[winner].hero;
    const ZPlayer& loser = *m_parties[1 - winner].hero;
    const int self = ZPlayer::currPlayer()->getUserID();
    if (victor.getUserID() == self) {
        return text("ZBAT_WIN", loser.getName());
    }
    return text(loser.getUserID() == self ? "ZBAT_LOSE" : "ZBAT_PLAYER_WIN", victor.getName());
}

Self::Flow ZBattleManager3::onNewRound(const ZBattleSeq&) {
    // The first step changes the side and the number, the second the countdowns. Setting the phase
    // keeps the side from being switched back by the second step.
    if (m_pace.phase == 0) {
        m_pace.phase = 1;
        // Must come before `getMarkerAngle`, which reads it. The first such record after the
        // player's opening turn gives the move to the opponent, shows round 2 and turns the marker
        // to 0 degrees.
        m_movingSide = 1 - m_movingSide;
        showNumber(*m_window.m_pRoundCount, ++m_round);
        const float angle = getMarkerAngle();
        ZAnimaCenter::play(make<ZTransformCmd>(m_window.m_pRoundTurn, Point{angle, angle}, ZTransformCmd::Rotate));
        scrollBattleCards(0);
        offerEnd();
        return Flow::Tail;
    }
    for (const auto& [id, cell] : m_waitCells) {
        // A card already at 0 is left alone: it would fall to -1, and its animation would be
        // restarted each round.
        if (cell->getRound() > 0) {
            setCountdown(*cell, cell->getRound() - 1);
        }
    }
    guideAtNewRound();
    return goOn();
}

Self::Flow ZBattleManager3::onCountdown(const ZBattleSeq& seq) {
    ZCardWaitCell* cell = waitCell(seq["C"].asInt());
    if (!cell) {
        return goOn();
    }
    // Subtracted in 64 bits so that an extreme `R` cannot overflow, and held at 0 or above: 2
    // rounds less 3 gives 0. A negative `R` lengthens the wait, so 2 less -2 gives 4.
    setCountdown(*cell, std::max(toInt(std::int64_t{cell->getRound()} - seq["R"].asInt()), 0));
    return Flow::Tail;
}

void ZBattleManager3::setCountdown(ZCardWaitCell& cell, int rounds) {
    cell.setRound(rounds);
    showNumber(*cell.getLabelRound(), rounds);
    // Cleared on every change, so that the animation for 0 neither piles up nor outlasts a count
    // that rises again. Whatever else hangs on this node goes with it.
    cell.getBuffNode()->removeAllChildren();
    if (rounds == 0) {
        m_effects->playBuffAnima("cd_0", *cell.getBuffNode());
    }
}

} // namespace game
