/*
 * Attaches tutorial lessons to moments of battle playback: a method builds a script of chat lines,
 * tips and clicks and hands it over with the condition under which it is due. The first battle's
 * lessons form a chain through lesson(), so one that has not been passed holds back the next.
 * Where playback must stand still for the player, pausing() wraps the script. Buttons hidden at
 * the beginning come back as the lessons reach them.
 */
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZUserMap.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr int kStageGuide = lessons::kFirstChapter;
constexpr int kBattleGuide = lessons::kFirstBattle;
constexpr int kMagicGuide = lessons::kFirstMagicCast;
constexpr int kAutoPlayGuide = lessons::kAutomaticPlay;
constexpr int kFirstStage = 1011;
constexpr int kAutoPlayLessonKind = 2;

/// A step of the first battle's guide, which is due once the step before it has been passed.
GuideHook lesson(int step, std::function<void(GuideScript&)> script) {
    // lesson(9, ...) is due once step 8 has been passed, the number that the last click in
    // guideAtCheckpoint carries.
    return {kBattleGuide, step, isGuidePassed(kBattleGuide, step - 1), std::move(script)};
}

/// The script, with playback standing still from now until its end.
template <class Script>
auto pausing(ZBattleManager3* manager, Script script) {
    return [=](GuideScript& steps) {
        // Takes effect as the script is put together, whereas the call below is queued and runs as
        // its last step.
        manager->setPause(true);
        script(steps);
        steps.call([manager] { manager->setPause(false); });
    };
}

} // namespace

void ZBattleManager3::hideButtonsForFirstBattle() {
    // The buttons go only for a player who is between the two guides and has not yet passed the
    // first map.
    if (isGuidePassed(kStageGuide) && !isGuidePassed(kBattleGuide) &&
        !ZUserMap::getInstance()->isMapIdPassed(kFirstStage)) {
        m_window.m_pBtnAutoBattle->setVisible(false);
        m_window.m_pBtnSkip->setVisible(false);
    }
}

void ZBattleManager3::guideAtStart() {
    const auto script = [this](GuideScript& s) { s.chat(1, 4).tip(1, m_window.m_pCardWait[kPlayerSide]).remove(); };
    // Step 1 has no forerunner in its own guide, so it waits for step 8 of the stage guide and
    // does not go through lesson().
    startGuide(&m_window, {kBattleGuide, 1, isGuidePassed(kStageGuide, 8), pausing(this, script)});
}

void ZBattleManager3::guideAtDraw() {
    // This lesson leaves playback paused: it ends the battle with the end button.
    const auto autoPlay = [this](GuideScript& s) {
        setPause(true);
        s.chat(1, 3).click(4, m_window.m_pBtnAutoBattle).click(5, m_window.m_pBtnSkip).remove();
    };
    startFirstGuide(&m_window, {lesson(5, pausing(this, [](GuideScript& s) { s.chat(5).remove(); })),
                                {kAutoPlayGuide, 1, m_kind == kAutoPlayLessonKind, autoPlay}});
}

void ZBattleManager3::guideAtCheckpoint() {
    auto* card = m_window.m_pCardWait[kPlayerSide]->childAt<ZCardWaitCell>(0);
    if (!card) {
        return;
    }
    startGuide(&m_window, lesson(6, [&](GuideScript& s) {
        // Brings back the button that hideButtonsForFirstBattle took away, since the script's last
        // click is on it.
        m_window.m_pBtnSkip->setVisible(true);
        s.chat(6).click(7, card, GuideScript::kWideMargin).tip(7, card->getLabelRound());
        s.click(8, m_window.m_pBtnSkip);
    }));
}

void ZBattleManager3::guideAtLaneEntry() {
    const auto script = [this](GuideScript& s) { s.chat(9, 10).tip(9, m_window.m_pScrollNode, {0, -10}); };
    startGuide(&m_window, lesson(9, pausing(this, script)));
}

void ZBattleManager3::guideAtNewRound() {
    const auto script = [this](GuideScript& s) {
        m_window.m_pBtnAutoBattle->setVisible(true);
        s.chat(11, 13).tip(11, Size{75, 30}, Point{151, 181}).click(14, m_window.m_pBtnAutoBattle);
    };
    if (m_round > 4) {
        startGuide(&m_window, lesson(11, pausing(this, script)));
    }
}

void ZBattleManager3::guideAtHeroHit() {
    // The pause is a step of the script, so that the blow's number shows while the overlay fades in.
    startGuide(&m_window, lesson(15, [this](GuideScript& s) {
        s.call([this] { setPause(true); }).chat(15, 16);
        s.tip(15, m_window.m_pHeroIcon[kOpponentSide]).tip(16, m_window.m_pHeroHpLine[kOpponentSide]);
        s.call([this] { setPause(false); });
    }));
}

void ZBattleManager3::guideAtDeath(Node& grave) {
    // The node is captured by reference, so it must outlive the script; bury passes a grave that
    // belongs to the window.
    startGuide(&m_window, lesson(17, pausing(this, [&grave](GuideScript& s) { s.chat(17, 19).tip(17, &grave); })));
}

void ZBattleManager3::guideAtMagic(Node& cell) {
    const auto script = [&cell](GuideScript& s) { s.chat(1, 7).tip(5, &cell); };
    startGuide(&m_window, {kMagicGuide, 1, true, pausing(this, script)});
}

} // namespace game
