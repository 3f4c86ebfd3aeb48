/*
 * Sends the player on from one menu: the left button queues loading steps and starts the loading
 * window, the right one opens the contest or tells why it is closed. The same function check picks
 * the right button's picture at init and is asked again at the click.
 */
#include "game/modes/arena/ZWeekPvpMain.h"

#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/loading/LoadingActions.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/ladder/ZLadderWindow.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

const Registered<ZWeekPvpMain> kRegistered;
const screens::Opens<ZWeekPvpMain> kOpens(screens::WeeklyBattles);

/// The row of the function table that opens the contest.
constexpr int kRealmsFunction = 216;
/// The ladder opens with rows of both kinds ready for each of its first screens.
constexpr int kReadyRowPairs = 5;

} // namespace

ZWeekPvpMain::ZWeekPvpMain() {
    bind("m_pLeft", m_pLeft);
    bind("m_pRight", m_pRight);
    on("onLeftClick", &ZWeekPvpMain::onLeftClick);
    on("onRightClick", &ZWeekPvpMain::onRightClick);
    load("WeekPVPMain.ccbi", {ladder::kSheet});
}

void ZWeekPvpMain::init() {
    ZWindow::init();
    if (!isRealmsOpen()) {
        // Only the picture changes; the button still takes clicks, so that onRightClick can
        // explain the closed contest.
        ZUIHelper::setButtonImg("tt_button2_b.png", m_pRight);
    }
}

bool ZWeekPvpMain::isRealmsOpen() {
    return ZPlayer::currPlayer()->isFunctionOpen(kRealmsFunction);
}

void ZWeekPvpMain::onLeftClick() {
    playButtonSound();
    const auto loading = build<ZLoadingWindow>();
    // The sheet is queued ahead of the cells and the ladder window last; the loop adds five cells
    // of each kind, ten in all.
    loading->pushAction(make<PlistLoadingAction>(ladder::kSheet));
    for (int pair = 0; pair < kReadyRowPairs; ++pair) {
        loading->pushAction(make<CellLoadingAction<ZLadderFamousCell>>());
        loading->pushAction(make<CellLoadingAction<ZLadderCell>>());
    }
    loading->pushAction(make<WindowLoadingAction<ZLadderWindow>>(loading));
    loading->start();
}

void ZWeekPvpMain::onRightClick() {
    playButtonSound();
    if (isRealmsOpen()) {
        screens::open(screens::ThreeRealmContest);
    } else {
        messageBox(text("ZGOD_START_TIMER", ZBuilding::buildings[kRealmsFunction].unlockText));
    }
}

} // namespace game
