/*
 * Runs a dungeon step by step and keeps a log of the outcomes. A click posts Step; its reply
 * stores a restore record and starts the battle, and when that record is restored the outcome goes
 * into the log of this window. The window keeps only a copy id and a position and looks the record
 * up afresh at each use, because the shared table in ZDungeonWindow can be cleared and refilled
 * while it is open. A missing record leaves the drawing as it is, keeps the clicks from posting,
 * and closes the window at the next kDungeonChange that carries a request without an error.
 */
#include "game/modes/dungeon/ZDungeonChallenge.h"

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/modes/dungeon/DungeonActions.h"
#include "game/modes/dungeon/ZDungeonWindow.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZDungeonChallenge> kRegistered;

/// The bar and its ground are drawn for this many gaps between steps.
constexpr float kDrawnGaps = 9;
/// The most step points: a run has a handful of steps, and a larger count from the server would only stall the window.
constexpr int kMostGaps = 100;
constexpr float kRewardIconGap = 13;
constexpr float kRewardBgShift = 3;

} // namespace

ZDungeonChallenge::ZDungeonChallenge() {
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pActive", m_pActive);
    bind("m_pCurSpeed", m_pCurSpeed);
    bind("m_pCurDungeon", m_pCurDungeon);
    bind("m_pActiveCost", m_pActiveCost);
    bind("m_pWinCondition", m_pWinCondition);
    bind("m_pLabelTitle", m_pLabelTitle);
    bind("m_pBtnGoNext", m_pBtnGoNext);
    bind("m_pBtnReset", m_pBtnReset);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pMarkNode", m_pMarkNode);
    bind("m_pSpeedLine", m_pSpeedLine);
    bind("m_pSpeedBg", m_pSpeedBg);
    bind("m_pRewardIcon", m_pRewardIcon);
    bind("m_pRewardBg", m_pRewardBg);
    m_log.bindTo(*this, "m_pMsgScroll");
    on("onNextSpeedClick", &ZDungeonChallenge::onNextSpeedClick);
    on("onResetClick", &ZDungeonChallenge::onResetClick);
    load("DungeonChallenge.ccbi");

    onSuccess(DungeonAction::Step, &ZDungeonChallenge::notifyDungeonChallengeMsg);
    observe("kDungeonChange", &ZDungeonChallenge::notifyDungeonMsg);
}

void ZDungeonChallenge::init() {
    ZLayerWithConfigButton::init();
    ZUIHelper::playUIAnima("ui_gk_button2_a", m_pBtnGoNext);
}

void ZDungeonChallenge::onEnter() {
    ZLayerWithConfigButton::onEnter();
    resetUI();
}

// The position is the index in the copy's vector, from 0, not the server's order, which is read
// from the record when a request is posted.
void ZDungeonChallenge::initWithID(int copyId, int position) {
    m_copyId = copyId;
    m_position = position;
    resetUI();
}

void ZDungeonChallenge::resetUI() {
    const ZUserBag* bag = ZUserBag::getInstance();
    showPurse(m_pCoin, m_pGold, m_pActive);
    const ZDungeonWindow::_tDungeonInfo* record = ZDungeonWindow::recordAt(m_copyId, m_position);
    if (!record) {
        return;
    }
    showSteps(record->steps, record->speed);

    m_pLabelTitle->setString(record->name);
    // Added in 64 bits, so that the largest int does not overflow before toInt brings the sum back
    // to an int.
    const int nextStep = engine::toInt(std::int64_t{record->speed} + 1);
    m_pCurDungeon->setString(text("ZDUN_FORMAT_1", record->name, nextStep));
    m_pCurSpeed->setString(fmt::format("{}/{}", record->speed, record->steps));
    showNumber(*m_pActiveCost, record->energyCost);
    ZUIHelper::markShort(m_pActiveCost, bag->getActive() < record->energyCost);
    m_pWinCondition->setString(record->winCondition);
    m_pBtnReset->setVisible(record->hasResetsLeft() && record->speed > 0 && record->isIn);
    // Each log line starts with this title, so it is set anew with the number of the step that
    // comes next: with 2 steps done it carries 3.
    setMsgTitle(text("ZDUN_FORAMT_2", record->name, ZDungeonWindow::difficultyName(record->difficulty), nextStep));

    ZDungeonWindow::showRewards(*m_pRewardNode, record->rewards);
}

void ZDungeonChallenge::showSteps(int steps, int speed) {
    // A run of one step has no gap to mark, and none to divide by.
    const int gaps = std::clamp(steps, 1, kMostGaps + 1) - 1;
    const float width = m_pSpeedLine->getContentSize().width;
    // The points are children of m_pMarkNode, and m_points holds plain pointers to them, so a
    // point leaves its parent before its pointer is dropped.
    while (std::ssize(m_points) > gaps) {
        m_points.back()->removeFromParent();
        m_points.pop_back();
    }
    while (std::ssize(m_points) < gaps) {
        Ref<ZRichSprite> point = make<ZRichSprite>();
        showFrame(*point, "fb_point_a.png");
        point->setPositionX(static_cast<float>(m_points.size()) * width / kDrawnGaps);
        m_points.push_back(point.get());
        m_pMarkNode->addChild(point);
    }
    for (int index = 0; index < gaps; ++index) {
        showFrame(*m_points[static_cast<std::size_t>(index)], index < speed ? "fb_point.png" : "fb_point_a.png");
    }
    const float scale = static_cast<float>(gaps) / kDrawnGaps;
    m_pSpeedBg->setScaleX(scale);
    m_pSpeedLine->setScaleX(scale);
    m_pRewardIcon->setPositionX(static_cast<float>(steps) * width / kDrawnGaps + kRewardIconGap);
    m_pRewardBg->setPositionX(m_pRewardIcon->getPosition().x + kRewardBgShift);
    // The first step done lies at the start of the bar, hence speed - 1. With 5 steps and 2 done
    // there are 4 gaps: the bar is scaled to 4/9 and filled to 25 percent, which is 1/9 of the
    // width, where the second lit point stands. Speed 0 would give -25, so it is handled apart.
    m_pSpeedLine->setPercentage(
        speed == 0 || gaps == 0 ? 0.0F : (static_cast<float>(speed) - 1) * 100.0F / static_cast<float>(gaps));
}

void ZDungeonChallenge::pushMessage(std::string_view text, bool headline) {
    m_log.push(fmt::format("{}  {}", m_msgTitle, text), headline);
}

void ZDungeonChallenge::pushMessage(std::string_view battleText) {
    pushMessage(text("ZDUN_CHALLENGE_SUCCESS"), true);
    std::size_t start = 0;
    // Cuts at line breaks and drops empty lines: "a", two breaks and "b" give two log lines. When
    // no further break is found, min turns npos into the size; start then passes the size and the
    // loop ends.
    while (start <= battleText.size()) {
        const std::size_t end = std::min(battleText.find('\n', start), battleText.size());
        if (end > start) {
            pushMessage(battleText.substr(start, end - start), false);
        }
        start = end + 1;
    }
    const ZDungeonWindow::_tDungeonInfo* record = ZDungeonWindow::recordAt(m_copyId, m_position);
    if (record && record->speed == 0) {
        ZHeavenBox::showDungeonPass(ZUIHelper::lastResult().extra.get());
    }
}

void ZDungeonChallenge::notifyDungeonChallengeMsg(const Reply& reply) {
    // Pushed before the battle starts, so the way back to this window and its log is in place by
    // the time the battle ends.
    ZRestoreCenter::getInstance()->push(ZDungeonRestroe::create(this));
    ZBattleController::getInstance()->startBattle(reply.getResult(), false);
}

void ZDungeonChallenge::notifyDungeonMsg(Object* object) {
    // The notification comes with a reply or with the object of the user info; anything but a
    // ZDataRequest without an error is ignored.
    const auto* request = dynamic_cast<ZDataRequest*>(object);
    if (!request || request->isNotifyError()) {
        return;
    }
    const ZDungeonWindow::_tDungeonInfo* record = ZDungeonWindow::recordAt(m_copyId, m_position);
    if (!record || !record->isIn) {
        dismissRootLayer(Fade::Yes);
    }
}

void ZDungeonChallenge::onNextSpeedClick() {
    playButtonSound();
    if (ZBattleController::getInstance()->isInBattle()) {
        return;
    }
    if (const ZDungeonWindow::_tDungeonInfo* record = ZDungeonWindow::recordAt(m_copyId, m_position)) {
        post(DungeonAction::Step, {{"CopyID", record->copyId}, {"Order", record->order}});
    }
}

void ZDungeonChallenge::onResetClick() {
    playButtonSound();
    const ZDungeonWindow::_tDungeonInfo* record = ZDungeonWindow::recordAt(m_copyId, m_position);
    if (record && record->speed != 0) {
        ZDungeonWindow::askReset(this, *record);
    }
}

Ref<ZDungeonRestroe> ZDungeonRestroe::create(ZDungeonChallenge* window) {
    Ref<ZDungeonRestroe> record = make<ZDungeonRestroe>();
    record->setRestoreParam(window);
    return record;
}

void ZDungeonRestroe::onRestore() {
    auto* window = getRestoreParam<ZDungeonChallenge>();
    if (!window) {
        return;
    }
    const LastResult& result = ZUIHelper::lastResult();
    // A loss is one headline; a win goes through the one-argument overload, which adds its own
    // headline and splits the sentence into lines.
    if (result.isLost()) {
        window->pushMessage(text("ZDUN_CHALLENGE_FAILD"), true);
    } else {
        window->pushMessage(result.rewardSentence);
    }
}

} // namespace game
