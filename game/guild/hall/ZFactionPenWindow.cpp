/*
 * Draws the treasure bowl's tab from the guild status and sends the player's draw. init and the
 * replies to a donation, a refresh and a draw lead to resetUI, which copies the draw flag and the
 * period's end into fields that the draw button's handler tests later. Nothing here writes the
 * status: ZFactionMainWindow reads the same replies into ZFaction, and its handlers have to run
 * before these for the redraw to show new values.
 */
#include "game/guild/hall/ZFactionPenWindow.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/GuildActions.h"
#include "game/guild/donate/ZFactionDonateWindow.h"
#include "game/guild/model/ZFaction.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionPenWindow> kRegistered;

constexpr int kBowlTech = 201;
constexpr float kDrawGlowScale = 0.8F;

// The end moment itself counts as over: with an end time of 1000, the period still runs at server
// time 999 and has ended at 1000.
bool hasEnded(int endTime) {
    return endTime <= ZGameTime::getServerTime();
}

} // namespace

ZFactionPenWindow::ZFactionPenWindow() {
    bind("m_pPenTimer", m_pPenTimer);
    bind("m_pExp", m_pExp);
    bind("m_pExpLine", m_pExpLine);
    bind("m_pBtnDraw", m_pBtnDraw);
    on("onBtnDrawClick", [this] { onBtnDrawClick(); });
    on("onBtnDonateClick", [] {
        ZWindow::playButtonSound();
        // A guild without the bowl among its technologies has nothing to donate to.
        const _tFcTechInfo* bowl = ZFaction::getTechInfoByID(kBowlTech);
        if (!bowl) {
            return;
        }
        const Ref<ZFactionDonateWindow> window = ZFactionDonateWindow::create();
        window->setTechInfo(bowl);
        window->presentRootLayer(Fade::Yes);
    });
    on("onPenHelpClick", [] {
        ZWindow::playButtonSound();
        ZHelpWindow::show("config/mpjubaopen_help.txt", text("ZMP_PEN_RULE"), text("ZCOM_HELP"));
    });
    load("FactionPen.ccbi", {"ui/faction960.plist"});
    onSuccess(GuildAction::BowlDraw, &ZFactionPenWindow::showDrawn);
    for (const GuildAction action : {GuildAction::Donate, GuildAction::Refresh}) {
        onSuccess(action, &ZFactionPenWindow::resetUI);
    }
}

void ZFactionPenWindow::init() {
    ZTableViewCell::init();
    m_pExpLine->setType(ProgressType::Bar);
    m_pExpLine->setBar({0.5F, 0}, {0, 1});
    m_pExpLine->setPercentage(0);
    m_pBtnDraw->setVisible(false);
    resetUI();
}

// The reward comes from the reply itself, but resetUI takes the draw flag from the guild status,
// so the status must already hold this reply for the button to go.
void ZFactionPenWindow::showDrawn(ZDataRequest& request) {
    const DataView reply(request.getResult());
    ZHeavenBox::showReardNormal(reply["RID"].asInt(), reply["RNum"].asInt());
    resetUI();
}

void ZFactionPenWindow::onBtnDrawClick() {
    ZWindow::playButtonSound();
    // Tested again at the tap, because resetUI hides the button only when it runs: a button drawn
    // with ten seconds left is still on screen after they have passed.
    if (hasEnded(m_penEndTime)) {
        ZMessageBox::show(text("ZMP_PEN_NDRAW"));
    } else if (m_canPen != 0) {
        ZWindow::post(GuildAction::BowlDraw);
    } else {
        ZMessageBox::show(text("ZMP_PEN_HAS_DRAW"));
    }
}

void ZFactionPenWindow::resetUI() {
    m_canPen = ZFaction::getMyInfo()->canPen;
    m_penEndTime = ZFaction::getBoxInfo()->penEndTime;
    const bool ended = hasEnded(m_penEndTime);
    // Stopped first, or a redraw during the period would leave one more countdown writing to the
    // same label.
    m_pPenTimer->stopAllActions();
    if (ended) {
        m_pPenTimer->setString({});
    } else {
        m_pPenTimer->runAction(ZServerTimer::create(m_penEndTime, text("ZMP_PEN_TIMER"), ZTimerType::Clock));
    }
    m_pBtnDraw->setVisible(m_canPen != 0 && !ended);

    // Without the bowl or a row for its level the counter stays empty.
    const _tFcTechInfo* bowl = ZFaction::getTechInfoByID(kBowlTech);
    const ZFcTech* row = bowl ? ZFcTech::events.find(bowl->id, bowl->lv) : nullptr;
    // With 30 of 120 points the counter reads 30/120; without a row it is empty and the bar stands
    // at 0.
    m_pExp->setString(row ? fmt::format("{}/{}", bowl->exp, row->levelUpExp) : std::string());
    m_pExpLine->setPercentage(row ? percentOf(bowl->exp, row->levelUpExp) : 0);
    setGlow(m_pBtnDraw, m_canPen != 0, glow::kButton, glow::kNewTag, kDrawGlowScale);
}

} // namespace game
