/*
 * Shows the robots of one ladder layer as a column and lets the player fight them or buy more
 * attempts. initWithLayer picks the layer, and resetUI refills the list from the static tables and
 * the shared m_myLadderInfo, again on each ladder::kUpdated. Once the player's own layer reaches
 * the shown one, the window dismisses itself.
 */
#include "game/modes/ladder/ZChallengeWindow.h"

#include "game/battle/playback/ZBattleController.h"
#include "game/common/ladder/LadderActions.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace game {
namespace {

const Registered<ZChallengeWindow> kRegistered;
const Registered<ZChallengeCell> kRegisteredCell;

using ladder::m_myLadderInfo;

constexpr float kDismissDelay = 0.3F;

} // namespace

ZChallengeCell::ZChallengeCell() : ZLadderCell("LadderCell.ccbi") {}

void ZChallengeCell::resetUI() {
    ZLadderCell::resetUI();
    // Without a challenge the cell stays as the base class drew it.
    if (!m_challenge) {
        return;
    }
    const ZMonster& monster = ZMonster::monsters[m_challenge->monster];
    m_pName->setString(monster.name);
    m_pLevel->setString(fmt::format("Lv{}", monster.level));
    showHead(m_pIcon, monster.head);
    m_pPoint->setVisible(false);
    showNumber(*m_pRank, m_challenge->step);
    // Sorted in a copy, highest first, because monster is a reference into the shared table.
    std::array cards = monster.cards;
    std::ranges::sort(cards, std::greater<>());
    showCards({cards.begin(), cards.end()});
    m_pBtnChallenge->setVisible(isOpened());
    if (m_pWinIcon) {
        // Steps below the current one are marked as won: with m_curSpeed 3 those are 1 and 2, but
        // not 3.
        m_pWinIcon->setVisible(m_challenge->step < m_curSpeed);
    }
}

void ZChallengeCell::onChallengeClick() {
    ZWindow::playButtonSound();
    if (ZBattleController::getInstance()->isInBattle() || !isOpened()) {
        return;
    }
    ZWindow::post(LadderAction::ChallengeRobot);
}

ZChallengeWindow::ZChallengeWindow() {
    bind("m_pChallengeTimes", m_pChallengeTimes);
    m_robots.bindTo(*this, "m_pRobotTable");
    m_robots.onMake([] { return ZCellHelper::popCell<ZChallengeCell>(); });
    m_robots.onFill([this](ZChallengeCell& cell, const ZChallenge* robot, int index) {
        const int last = static_cast<int>(m_robots.getItems().size()) - 1;
        // Index 0 is the bottom, matching the bottom-up fill order. Of five robots, 0 is the
        // bottom and 4 the top; a single robot counts as the bottom.
        cell.setPos(index == 0 ? ZLadderCell::kBottom : index == last ? ZLadderCell::kTop : ZLadderCell::kMiddle);
        // Cells come from a pool, so the ladder record is cleared before the robot is set.
        cell.setLadderInfo(nullptr);
        cell.setChallenge(robot);
        cell.setCurSpeed(m_myLadderInfo.speed);
        cell.resetUI();
    });
    on("onAddChallengeTimesClick", &ZChallengeWindow::onAddChallengeTimesClick);
    load("LadderUpChallenge.ccbi");
    observe(ladder::kUpdated, [this] { resetUI(); });
}

void ZChallengeWindow::initWithLayer(int layer) {
    setTitle(text("ZLAD_CHALLENGE", ZUpgrade::grades[layer].title));
    m_pChallengeTimes->setString("0/0");
    // Set before resetUI, which returns at once while the layer is negative; an update that comes
    // earlier therefore draws nothing.
    m_layer = layer;
    m_robots.getTable()->setFillOrder(FillOrder::BottomUp);
    resetUI();
}

void ZChallengeWindow::resetUI() {
    if (m_layer < 0) {
        return;
    }
    if (m_myLadderInfo.layer >= m_layer) {
        // Further updates can arrive during the 0.3 second delay; the exchange lets only the first
        // one schedule the dismissal.
        if (!std::exchange(m_isLeaving, true)) {
            dismissLater(Fade::No, kDismissDelay);
        }
        return;
    }
    std::vector<const ZChallenge*> robots;
    for (const ZChallenge& robot : ZChallenge::challenges[m_layer]) {
        robots.push_back(&robot);
    }
    m_robots.show(std::move(robots), false);
    m_pChallengeTimes->setString(fmt::format("{}/{}", m_myLadderInfo.crossBattleNum, m_myLadderInfo.crossMaxBattleNum));
}

void ZChallengeWindow::onAddChallengeTimesClick() {
    playButtonSound();
    const _tMyLadderInfoEx& my = m_myLadderInfo;
    // The purchase is posted from the callback, and the label changes when resetUI next runs.
    askToBuyAttempts(this, my.crossBuyNum, my.crossMaxBuyNum, text("ZLAD_BUY_NUM_MAX"),
                     text("ZLAD_BUY_COST_TIP_1", attemptsLeft(my.crossBuyNum, my.crossMaxBuyNum), my.crossBuyMoney),
                     [] { post(LadderAction::BuyRobotAttempts); });
}

} // namespace game
