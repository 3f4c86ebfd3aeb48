/*
 * Turns the player's taps into battle requests and the server's answers into records for playback.
 * A tap on a waiting card sends a lane card ahead and notes the id in m_chosen; setAutoBattle
 * takes that list, locks the buttons and posts it. notifyBattleMessage then either adds the
 * received records and frees the buttons as the mode allows, or gives the choice back after an
 * error. m_automatic and m_endRound together decide whether the skip button may jump to the end.
 */
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

/// The server no longer knows the battle.
constexpr int kBattleGone = 40002;
constexpr int kDoubleSpeedSetting = 906678;
constexpr int kDoubleSpeedLevel = 30;
constexpr float kDoubleSpeed = 1.7F;
constexpr std::uint8_t kChosenOpacity = 60;

void showSpeed(Button& button, bool doubled) {
    const auto setFrame = [&](ControlState state, bool lit) {
        const char* name = lit ? "ingame_button1_b.png" : "ingame_button1_a.png";
        button.setBackgroundSpriteFrameForState(ZPlistManager::getInstance()->spriteFrameWithName(name), state);
    };
    ZUIHelper::setButtonString(text(doubled ? "ZBAT_SPEED_DOUBLE" : "ZBAT_SPEED_NORMAIL"), &button);
    // The two frames are swapped between the states, so a pressed button shows the look of the
    // other speed.
    setFrame(ControlState::Normal, doubled);
    setFrame(ControlState::Highlighted, !doubled);
    button.setLabelAnchor({doubled ? 0.45F : 0.55F, 0.5F});
}

} // namespace

void ZBattleManager3::touchedEvent(ZUserCard* card, int) {
    if (dynamic_cast<ZCardDetailInfo*>(card)) {
        setPause(false);
        return;
    }
    auto* waiting = dynamic_cast<ZCardWaitCell*>(card);
    // A card can be chosen when its round counter is below 1, it lies directly in the player's row
    // and it is the player's turn. Failing one of these, the tap falls through to the detail
    // panel.
    if (waiting && waiting->getRound() < 1 && waiting->getParent() == m_window.m_pCardWait[kPlayerSide] &&
        isPlayersTurn()) {
        // The associate doubles as the mark of a chosen card, so a second tap takes the choice
        // back.
        if (auto* laneCard = dynamic_cast<ZCardBattleCell*>(waiting->getAssociate())) {
            unchoose(*waiting, *laneCard);
        } else {
            choose(*waiting);
        }
        return;
    }
    // The panel refuses a card without a record, and then nothing would end the pause.
    if ((waiting || dynamic_cast<ZCardBattleCell*>(card)) && card->getKeyCard() && !ZNewbieGuide::isRuning()) {
        setPause(true);
        ZCardDetailInfo::show(card, this, false);
    }
}

void ZBattleManager3::choose(ZCardWaitCell& cell) {
    Node* lane = m_window.m_pCardBattle[kPlayerSide];
    const auto laneCard = makeLaneCell(cell);
    cell.addChild(laneCard);
    // A lane with two children gives x = 2 * kLanePitch, the third place.
    fly(*laneCard, this, lane, static_cast<float>(lane->getChildCount()) * kLanePitch, kNothing);
    cell.setOpacity(kChosenOpacity);
    cell.setAssociate(laneCard);
    // Listed here so that tidyLane lines it up; m_laneCells learns of it in onWaitToLane.
    m_lanes[kPlayerSide].push_back(laneCard);
    m_chosen.push_back(cell.getUserId());
    showChoice();
}

void ZBattleManager3::unchoose(ZCardWaitCell& cell, ZCardBattleCell& laneCard) {
    if (laneCard.isAnimaing()) {
        return;
    }
    cell.setOpacity(255);
    cell.setAssociate(nullptr);
    // On arrival, kUnchosen makes onAnimaEnd remove the lane card and close the gap it left.
    fly(laneCard, this, &cell, 0, kUnchosen);
    std::erase_if(m_lanes[kPlayerSide], [&](const auto& other) { return other.get() == &laneCard; });
    std::erase(m_chosen, cell.getUserId());
    showChoice();
}

void ZBattleManager3::showChoice() {
    ZUIHelper::setButtonString(text(m_chosen.empty() ? "ZBAT_SKIP" : "ZBAT_BATTLE"), m_window.m_pBtnSkip);
}

void ZBattleManager3::enableButtons(bool enabled) {
    m_window.m_pBtnAutoBattle->setEnabled(enabled);
    m_window.m_pBtnSkip->setEnabled(enabled);
}

bool ZBattleManager3::mayEnd() const {
    // An m_endRound of -1 means that no early end is offered; with 10, it is offered from round 10
    // on.
    return m_automatic && m_endRound != -1 && m_round >= m_endRound;
}

void ZBattleManager3::offerEnd() {
    if (mayEnd()) {
        m_window.m_pBtnSkip->setEnabled(true);
        ZUIHelper::setButtonString(text("ZBAT_END"), m_window.m_pBtnSkip);
    }
}

void ZBattleManager3::pass() {
    if (isPlayersTurn()) {
        setAutoBattle(false);
    } else if (mayEnd()) {
        jumpToEnd();
    }
}

void ZBattleManager3::jumpToEnd() {
    // The jump needs the End record to have arrived already; until then the tap does nothing.
    if (m_pending.empty() || m_pending.back().type != ZSeqType::End) {
        return;
    }
    m_pending.erase(m_pending.begin(), m_pending.end() - 1);
    // The dropped records include any magic under way, whose own phase for removing the picture
    // will not come.
    removeFire();
    setPause(true);
    restartClock();
    handlerTopSeq();
}

void ZBattleManager3::setAutoBattle(bool on) {
    // Emptied before posting, so ids chosen from now on form a new list. The sent ones travel in
    // "Cards", where restoreChoice finds them if the request fails.
    const std::vector<int> cards = std::exchange(m_chosen, {});
    showChoice();
    ZWindow::startAIV();
    enableButtons(false);
    const ZBattleType type = on ? ZBattleType::Auto : cards.empty() ? ZBattleType::Skip : ZBattleType::Attack;
    ZWindow::post(ZBattleRequest::create(
        type, {{"BattleID", m_battleId}, {"Role", kPlayerSide}, {"StartSeq", m_receivedCount}, {"Cards", cards}}));
}

void ZBattleManager3::notifyBattleMessage(Object* payload) {
    ZWindow::stopAIV();
    const auto* request = dynamic_cast<ZBattleRequest*>(payload);
    if (!request) {
        return;
    }
    const bool askedForAuto = request->getType() == ZBattleType::Auto;
    if (request->isNotifyError()) {
        // A lost battle record is treated as a defeat: rewards are cleared, the opponent wins and
        // the window is confirmed.
        if (request->getErrorCode() == kBattleGone) {
            ZUIHelper::clearRewardInfo();
            ZUIHelper::lastResult().winner = kOpponentSide;
            onOK(nullptr);
            return;
        }
        // Only a failed request for automatic play switches it off; another failure leaves the
        // mode as it was.
        m_automatic = m_automatic && !askedForAuto;
        restoreChoice(request->getParam()["Cards"]);
        enableButtons(true);
        return;
    }

    const DataView records = (*request)["Seq"];
    setBattleSeq(records);
    if (askedForAuto) {
        m_automatic = true;
        offerEnd();
    } else {
        enableButtons(true);
    }
    // With the End record in hand there is nothing left to ask for. Setting m_automatic lets
    // mayEnd agree to a jump even in a battle played by hand.
    if (!records.empty() && !m_pending.empty() && m_pending.back().type == ZSeqType::End) {
        m_window.m_pBtnAutoBattle->setEnabled(false);
        m_automatic = true;
    }
}

/// The player may have gone on choosing while the request was under way.
void ZBattleManager3::restoreChoice(DataView sentCards) {
    std::vector<int> chosen = sentCards.asInts();
    // Drops ids that no longer wait, were taken back or were chosen anew. If 7 and 8 were sent,
    // and 8 was then taken back and 9 chosen, m_chosen goes from {9} to {7, 9}.
    std::erase_if(chosen, [this](int cardId) {
        const ZCardWaitCell* cell = waitCell(cardId);
        return !cell || !cell->getAssociate() || std::ranges::count(m_chosen, cardId) > 0;
    });
    m_chosen.insert(m_chosen.begin(), chosen.begin(), chosen.end());
    showChoice();
}

void ZBattleManager3::onSpeedChange(int step, bool showTip) {
    const ZPlayer& player = *ZPlayer::currPlayer();
    bool doubled = false;
    if (player.getLevel() >= kDoubleSpeedLevel || player.getVIP() > 0) {
        // A step of 1 toggles and a step of 0 reapplies the stored speed: stored 1 plus 1 is even,
        // so normal. The sum is 64 bits wide so that a large stored value cannot overflow.
        doubled = (std::int64_t{ZGameConfig::getIntValue(kDoubleSpeedSetting)} + step) % 2 != 0;
        ZGameConfig::setConfig(kDoubleSpeedSetting, doubled ? 1 : 0);
    } else if (showTip) {
        ZMessageBox::show(text("ZBAT_SPEED_TIP"));
    }
    m_speed = doubled ? kDoubleSpeed : 1;
    showSpeed(*m_window.m_pBtnSpeed, doubled);
}

} // namespace game
