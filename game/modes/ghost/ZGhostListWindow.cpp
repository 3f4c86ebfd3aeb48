/*
 * Holds the hunted ghosts and the player's standing, and keeps both fresh by asking the server
 * when the window is presented and again at intervals. Replies are parsed into m_ghosts and
 * m_myInfo, and resetUI draws from these two alone. A tap chooses a row; the arrest buttons then
 * fight that ghost, offer to pay for it, or ask what ending the cooldown costs. The replies to a
 * fight or an arrest update one record in place, found by its id, instead of loading the list
 * again.
 */
#include "game/modes/ghost/ZGhostListWindow.h"

#include "game/battle/playback/ZBattleController.h"
#include "game/common/cooldown/CooldownArea.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/ghost/GhostActions.h"
#include "game/modes/ghost/ZGhostTaskWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZGhostListWindow> kRegistered;
const screens::Opens<ZGhostListWindow> kOpens(screens::GhostHunt);

constexpr std::string_view kRefresh = "refresh";
constexpr std::string_view kRedraw = "redraw";
constexpr float kRedrawDelay = 0.3F;
constexpr int kListGuide = 218;
// The tag of the arrest button that pays; a sender with any other tag means a fight.
constexpr int kPayGold = 0;

} // namespace

ZGhostListWindow::ZGhostListWindow() {
    bind("m_pTimer", m_pTimer);
    bind("m_pClearCD", m_pClearCD);
    bind("m_pBtnArrest", m_pBtnArrest);
    bind("m_pBtnTaskList", m_pBtnTaskList);
    bind("m_pBtnReset", m_pBtnReset);
    m_ghostTable.bindTo(*this, "m_pGhostTable");
    // The cell keeps the ghost's address, not a copy. Ghost and selection must be set before
    // resetUI, which reads both, and the tag lets the tap handler find the row's index again.
    m_ghostTable.onFill([this](ZGhostCell& cell, const _tGhostInfo& ghost, int index) {
        cell.setGhost(&ghost);
        cell.setSelect(index == m_selected);
        cell.setTag(index);
        cell.resetUI();
    });
    m_ghostTable.onTap([this](ZGhostCell& cell, const _tGhostInfo&, int) {
        m_selected = cell.getTag();
        // Filling the rows again takes the selection picture off the old row and puts it on the
        // new one.
        m_ghostTable.reload();
    });
    on("onArrestClick", &ZGhostListWindow::onArrestClick);
    on("onResetClick", &ZGhostListWindow::onResetClick);
    on("onOfferListClick", &ZGhostListWindow::onOfferListClick);
    load("GhostList.ccbi", {ghost::kSheet, ghost::kLadderSheet});
    // These replies share one handler because it looks at which parts a reply carries, and only
    // then at the action.
    for (const GhostAction action :
         {GhostAction::List, GhostAction::ClearCooldown, GhostAction::ResetLevel, GhostAction::CooldownPrice}) {
        onSuccess(action, &ZGhostListWindow::notifyGhostListMsg);
    }
    onSuccess(GhostAction::Fight, &ZGhostListWindow::notifyArrsetMsg);
    onSuccess(GhostAction::Arrest, &ZGhostListWindow::notifyArrsetMsg);
}

ZGhostListWindow::~ZGhostListWindow() {
    dropContent(*this);
}

void ZGhostListWindow::init() {
    ZLayerWithConfigButton::init();
    m_pTimer->setString("");
    m_pClearCD->setVisible(false);
    m_pBtnArrest->setLabelAnchor({0.5F, 0.5F});
    schedule(kRefresh, ZGameConfig::GhostListRefreshSecond, [this] { onPresented(); });
}

void ZGhostListWindow::onPresented() {
    post(ZDataRequest::create(GhostAction::List, {}, false, false));
}

void ZGhostListWindow::onEnterTransitionDidFinish() {
    ZLayerWithConfigButton::onEnterTransitionDidFinish();
    // The guide from step 7 is tried only if the call for step 1 returns false.
    if (!startGuide(
            this, {kListGuide, 1, true, [this](GuideScript& s) { s.chat(1, 3).click(4, m_pBtnTaskList).remove(); }})) {
        startGuide(this, {kListGuide, 7, true, [](GuideScript& s) { s.chat(7); }});
    }
}

void ZGhostListWindow::notifyGhostListMsg(const Reply& reply) {
    const DataView list = reply["ThiefList"];
    if (list) {
        // Old records are discarded here, so a pointer from findGhost must not be kept from one
        // reply to the next.
        m_ghosts.assign(list.size(), {});
        for (std::size_t index = 0; index < m_ghosts.size(); ++index) {
            ZGhostMeetWindow::ParseGhost(m_ghosts[index], list.at(static_cast<std::ptrdiff_t>(index)));
        }
        // Ghosts at large come first, then the arrested, then the escaped; within a status the
        // higher type leads, then the fewer initial hit points. So type 3 with 500 points stands
        // before type 2 with 100 when both are at large, and both stand before any arrested ghost.
        // Records equal in all three may come out in either order.
        std::sort(m_ghosts.begin(), m_ghosts.end(), [](const _tGhostInfo& a, const _tGhostInfo& b) {
            if (a.status != b.status) {
                return a.status < b.status;
            }
            if (a.type != b.type) {
                return a.type > b.type;
            }
            return a.hpInit < b.hpInit;
        });
    }
    const DataView info = reply["TFPlayerInfo"];
    if (info) {
        ZGhostMeetWindow::ParseMyInfo(m_myInfo, info);
    }
    // A reply that brings only a price changes no data, so the window is not redrawn for it.
    if (list || info) {
        resetUI();
    }
    if (reply.getCommondID() == GhostAction::ResetLevel) {
        ZMessageBox::show(text("ZGHO_RESET_SUCCESS"));
    } else if (reply.getCommondID() == GhostAction::CooldownPrice) {
        // Agreeing posts ClearCooldown, whose reply comes back to this handler.
        ZMessageBox::confirm(this, text("ZGHO_CLR_CD_COST_TIP", reply["Gold"].asInt()), text("ZGHO_ARREST"),
                             [] { post(GhostAction::ClearCooldown); });
    }
}

void ZGhostListWindow::resetUI() {
    m_ghostTable.show(m_ghosts, false);
    showCooldown(m_pTimer, m_pClearCD, m_pBtnArrest, m_myInfo.battleTime);
    m_pBtnReset->setVisible(m_myInfo.level >= m_myInfo.resetLevel);
}

// The pointer leads into m_ghosts, so changes made through it show at the next redraw.
ZGhostListWindow::_tGhostInfo* ZGhostListWindow::findGhost(int thiefId) {
    const auto found = std::find_if(m_ghosts.begin(), m_ghosts.end(),
                                    [thiefId](const auto& ghost) { return ghost.thiefId == thiefId; });
    return found == m_ghosts.end() ? nullptr : &*found;
}

void ZGhostListWindow::onArrestClick(Node* sender) {
    playButtonSound();
    const bool paysGold = sender->getTag() == kPayGold;
    // Only a fight has to wait for the cooldown; paying skips this check. It comes before the
    // check of the selection, so the price is asked even when no row can be fought.
    if (!paysGold && !ZGameTime::hasReachTime(m_myInfo.battleTime)) {
        post(GhostAction::CooldownPrice);
        return;
    }
    // The selection starts at 0 and survives refreshes, so it can lie past the end of an empty or
    // shortened list. The range has to be tested before the status is read.
    if (m_selected < 0 || m_selected >= std::ssize(m_ghosts) ||
        m_ghosts[static_cast<std::size_t>(m_selected)].status != ghost::AtLarge) {
        return;
    }
    // The ghost is taken now: a refresh may sort the list anew before the player answers.
    const _tGhostInfo& selected = m_ghosts[static_cast<std::size_t>(m_selected)];
    const Params params{{"TID", selected.thiefId}};
    if (paysGold) {
        ZMessageBox::confirm(this, text("ZGHO_ZK_COST_GOLD", selected.gold), text("ZGHO_ARREST"),
                             [params] { post(GhostAction::Arrest, params); });
    } else {
        post(GhostAction::Fight, params);
    }
}

void ZGhostListWindow::notifyArrsetMsg(const Reply& reply) {
    // The ghost is found by the "TID" parameter, not by the selected row, which may hold another
    // ghost by now. With no match, the animation and the record's update are skipped, but a battle
    // still starts.
    _tGhostInfo* ghost = findGhost(reply.getParam()["TID"].asInt());
    if (reply.getCommondID() == GhostAction::Fight) {
        ZBattleController::getInstance()->startBattle(reply.getResult(), false);
    } else if (ghost) {
        // This runs before the record is parsed again below, so the picture is the avatar that the
        // list already had.
        ZGhostMeetWindow::PlayZhKArrestAnima(this, ghost->avatar);
    }
    if (const DataView info = reply["ThiefInfo"]; info && ghost) {
        ZGhostMeetWindow::ParseGhost(*ghost, info);
    }
    if (const DataView info = reply["TFPlayerInfo"]) {
        ZGhostMeetWindow::ParseMyInfo(m_myInfo, info);
    }
    // Only the drawing waits 0.3 seconds. The records have already changed, so a click in the
    // meantime is judged by the new status and cooldown.
    scheduleOnce(kRedraw, kRedrawDelay, [this] { resetUI(); });
}

void ZGhostListWindow::onResetClick() {
    if (!m_pBtnReset->isVisible()) {
        return;
    }
    playButtonSound();
    // The level is halved as a whole number: at level 7 the question names 3.
    ZMessageBox::confirm(this, text("ZGHO_RESET_COST_TIP", m_myInfo.level / 2, m_myInfo.resetGold), text("ZGHO_ARREST"),
                         [] { post(GhostAction::ResetLevel); });
}

void ZGhostListWindow::onOfferListClick() {
    playButtonSound();
    present<ZGhostTaskWindow>();
}

} // namespace game
