/*
 * Keeps the ladder's main screen in step with the server. Initialising shows placeholders and
 * posts a request for the standing; user info then replaces the two stored lists, while replies on
 * the registered topics update the standing and redraw. Challenge replies go to the battle
 * controller instead, which calls back when the battle begins. The header reads the shared
 * standing, and the table is built from the two lists with one gap row between them.
 */
#include "game/modes/ladder/ZLadderWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/replay/ZReplayWindow.h"
#include "game/common/ladder/LadderActions.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/DropContent.h"
#include "game/foundation/window/TouchPriority.h"
#include "game/modes/ladder/ZFamousWindow.h"
#include "game/modes/ladder/ZUpgradeWindow.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZLadderWindow> kRegistered;

using ladder::m_myLadderInfo;

/// The replies that bring the player's standing, the battles' included.
const std::initializer_list<Topic> kLadderReplies = {
    LadderAction::Info,           LadderAction::Challenge,        LadderAction::BuyAttempts,
    LadderAction::ChallengeRobot, LadderAction::BuyRobotAttempts, LadderAction::Exchange,
    ZBattleRequest::kAttacked,    ZBattleRequest::kAutoPlayed,    ZBattleRequest::kSkipped,
};

/// The battle type of the ladder in the list of replays.
constexpr int kLadderBattles = 5;

// With reversed set, a reply of A, B, C is kept as C, B, A. In the top block row n + 1 then shows
// C, and A gets the last index, which is the highest row.
std::vector<_tLadderInfo> parseLadder(DataView list, bool reversed) {
    std::vector<_tLadderInfo> parsed = parseEach<_tLadderInfo>(list);
    if (reversed) {
        std::ranges::reverse(parsed);
    }
    return parsed;
}

} // namespace

// The names are bound before the layout loads, because loading fills the pointers that the lines
// after it use at once.
ZLadderWindow::ZLadderWindow() {
    bind("m_pFamousTable", m_pFamousTable);
    bind("m_pPointAdd", m_pPointAdd);
    bind("m_pTotalPoint", m_pTotalPoint);
    bind("m_pCurPoint", m_pCurPoint);
    bind("m_pCurRank", m_pCurRank);
    bind("m_pLevel", m_pLevel);
    bind("m_pName", m_pName);
    bind("m_pChallengeTimes", m_pChallengeTimes);
    bind("m_pTimer", m_pTimer);
    bind("m_pIcon", m_pIcon);
    bind("m_pBtnAdd", m_pBtnAdd);
    bind("m_pBtnUpgrade", m_pBtnUpgrade);
    on("onUpgradeClick", &ZLadderWindow::onUpgradeClick);
    on("onFamousClick", &ZLadderWindow::onFamousClick);
    on("onReplayClick", &ZLadderWindow::onReplayClick);
    on("onGetRewardClick", &ZLadderWindow::onGetRewardClick);
    on("onAddChallengeTimesClick", &ZLadderWindow::onAddChallengeTimesClick);
    load("Ladder.ccbi", {ladder::kSheet});
    m_pFamousTable->setZDataSource(this);
    m_pFamousTable->setZDelegate(this);
    m_pFamousTable->setFillOrder(FillOrder::BottomUp);
    ZUIHelper::adjustScale(m_pIcon, 2);
    // One handler serves all these topics, so a new operation that changes the standing needs only
    // an entry in the list, unless it starts a battle.
    for (const Topic& reply : kLadderReplies) {
        onReply(reply, &ZLadderWindow::notifyLadderMsg);
    }
}

ZLadderWindow::~ZLadderWindow() {
    // The rows are recycled while the table still stands; the content is dropped only afterwards.
    ZCellHelper::recycle(m_pFamousTable);
    dropContent(*this);
}

void ZLadderWindow::init() {
    ZLayerWithConfigButton::init();
    const ZPlayer* player = ZPlayer::currPlayer();
    m_pName->setString(player->getName());
    showNumber(*m_pLevel, player->getLevel());
    showHead(m_pIcon, player->getIconID());
    m_pPointAdd->setString("+0");
    for (Label* label : {m_pTotalPoint, m_pCurPoint, m_pCurRank}) {
        label->setString("0");
    }
    m_pChallengeTimes->setString("0/0");
    m_pTimer->setString("");
    // The button ranks above the list for touches, so that a press on it is not taken by the
    // table.
    m_pBtnAdd->setTouchPriority(priority::kAboveList);
    if (m_pBtnCardGroup && m_pBtnCardGroup->getParent()) {
        setTouchPriorityEx(m_pBtnCardGroup->getParent()->getParent());
    }
    post(LadderAction::Info);
}

void ZLadderWindow::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    // Without a dictionary there is nothing to read, and the standing and both lists stay as they
    // were.
    if (!userInfo.isDictionary()) {
        return;
    }
    const DataView neighbours = userInfo["LadderInfo"];
    const DataView top = userInfo["TopLadderInfo"];
    ladder::updateMyInfo(userInfo["MyInfo"]);
    // The lists are replaced together or not at all: if either is missing, both old ones stay,
    // though the standing above is updated all the same.
    if (neighbours.isArray() && top.isArray()) {
        // The rows keep copies, so the lists may change under them; the reply that follows draws them anew.
        m_neighbours = parseLadder(neighbours, false);
        m_top = parseLadder(top, true);
    }
    resetUI(false);
}

void ZLadderWindow::notifyLadderMsg(ZDataRequest& request) {
    // A failed request changes nothing in the standing; it only ends the loading window, which
    // would otherwise stay over the ladder.
    if (request.isNotifyError()) {
        ZLoadingWindow::getInstance()->end();
        return;
    }
    const DataView result = request.getResult();
    ladder::updateMyInfo(result["MyInfo"]);
    const ActionCode action = request.getCommondID();
    // These two replies carry a battle. The window passes itself as delegate and does not redraw
    // here, since onBattleBegin does it with a full reload. Other replies redraw at once.
    if (action == LadderAction::Challenge || action == LadderAction::ChallengeRobot) {
        ZBattleController::getInstance()->startBattleWithDelegate(result, false, this);
    } else {
        resetUI(true);
    }
}

void ZLadderWindow::resetUI(bool reload) {
    const _tMyLadderInfoEx& my = m_myLadderInfo;
    m_pPointAdd->setString(fmt::format("+{}", my.points));
    showNumber(*m_pTotalPoint, my.totalPoint);
    showNumber(*m_pCurPoint, my.curPoint);
    m_pCurRank->setString(ladderRank2str(my.rank, my.layer));
    updateTimes();
    // The sum is made in 64 bits, so the + 1 cannot overflow before toInt narrows it. The lookup
    // yields null when no grade follows the player's layer.
    if (const ZUpgrade* next = ZUpgrade::grades.find(toInt(std::int64_t{my.layer} + 1))) {
        // Points may equal the requirement, but the rank must be below its bound: with a bound of
        // 11, rank 10 may rise and rank 11 may not. ZUpgradeWindow::typeOf makes the same test, so
        // change both together or the glow and the open cell will disagree.
        const bool mayRise = my.totalPoint >= next->pointsNeeded && my.rank < next->rankBound;
        setGlow(m_pBtnUpgrade, mayRise, glow::kButton, glow::kAttentionTag);
    }
    if (reload) {
        m_pFamousTable->reloadData(false);
    }
}

void ZLadderWindow::updateTimes() {
    const _tMyLadderInfoEx& my = m_myLadderInfo;
    m_pChallengeTimes->setString(fmt::format("{}/{}", my.battleNum, my.maxBattleNum));
    // The previous countdown is stopped first, or it would go on writing to the label beside the
    // new one, or over the cleared text.
    m_pTimer->stopAllActions();
    if (my.points < 1) {
        m_pTimer->setString("");
    } else {
        m_pTimer->runAction(
            ZServerTimer::create(my.upTime, text("ZLAD_GOT_POINT_REMAIN", my.points), ZTimerType::Clock));
    }
}

float ZLadderWindow::cellHeightForTable(ZTableView*) {
    // The size is looked up on the first call and then kept for the whole run, for every later
    // window too.
    static const float height = ZTableViewCell::GetCellSize("LadderCell.ccbi").height;
    return height;
}

int ZLadderWindow::numberOfCellsInTableView(ZTableView*) {
    // The extra row is the gap between the blocks; it is there even when both lists are empty.
    return static_cast<int>(m_neighbours.size() + m_top.size() + 1);
}

Ref<Node> ZLadderWindow::tableCellAtIndex(ZTableView*, int index) {
    const int n = static_cast<int>(m_neighbours.size());
    const int last = n + static_cast<int>(m_top.size());
    Ref<ZLadderCell> cell;
    // Indices below n are neighbours, n is the gap, which gets null info, and those above n are
    // the top players, shifted down by n + 1. With 3 neighbours and 2 top players, index 4 is
    // m_top[0] and index 5 is m_top[1].
    if (index > n) {
        cell = ZCellHelper::popCell<ZLadderFamousCell>();
        cell->setLadderInfo(&m_top[static_cast<std::size_t>(index - n - 1)]);
    } else {
        cell = ZCellHelper::popCell<ZLadderCell>();
        cell->setLadderInfo(index < n ? &m_neighbours[static_cast<std::size_t>(index)] : nullptr);
    }
    // The table fills from the bottom: the first row of each block is its lowest.
    int pos = ZLadderCell::kMiddle;
    // The gap is tested first, so with no neighbours index 0 is the gap and not a bottom row. With
    // 3 neighbours and 2 top players the rows from 0 to 5 are bottom, middle, top, gap, bottom,
    // top.
    if (index == n) {
        pos = ZLadderCell::kGap;
    } else if (index == 0) {
        pos = n == 1 ? ZLadderCell::kSingle : ZLadderCell::kBottom;
    } else if (index == n + 1) {
        pos = ZLadderCell::kBottom;
    } else if (index == n - 1 || index == last) {
        pos = ZLadderCell::kTop;
    }
    cell->setPos(pos);
    cell->resetUI();
    return cell;
}

void ZLadderWindow::onAddChallengeTimesClick() {
    playButtonSound();
    const _tMyLadderInfoEx& my = m_myLadderInfo;
    // The purchase is posted only from the callback. Its reply is among the registered topics, so
    // notifyLadderMsg redraws the counter without further work here.
    askToBuyAttempts(this, my.buyNum, my.maxBuyNum, text("ZLAD_BUY_NUM_MAX"),
                     text("ZLAD_BUY_COST_TIP_2", attemptsLeft(my.buyNum, my.maxBuyNum), my.buyMoney),
                     [] { post(LadderAction::BuyAttempts); });
}

void ZLadderWindow::onFamousClick() {
    playButtonSound();
    present<ZFamousWindow>();
}

void ZLadderWindow::onUpgradeClick() {
    playButtonSound();
    present<ZUpgradeWindow>()->resetUI();
}

void ZLadderWindow::onGetRewardClick() {
    playButtonSound();
    screens::openLadderExchange(m_myLadderInfo.layer);
}

void ZLadderWindow::onReplayClick() {
    playButtonSound();
    present<ZReplayWindow>()->initWithRequest(
        ZDataRequest::create(BattleAction::ListReplays, {{"BattleType", kLadderBattles}}));
}

} // namespace game
