/*
 * Shows a row of point draws and collects them through the server. onPresented asks for the list,
 * readReply stores it in m_items, and resetUI draws the labels and the row from that list and the
 * player's records. A tap on a cell comes back through the handler set at each fill to
 * onBtnGetClick, which posts the collection, in some cases after a question. The collect reply
 * first goes to showCollected, which sends an icon flying and leaves the full redraw to a short
 * timer.
 */
#include "game/guild/fortune/ZFactionFortuneWindow.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/guild/GuildActions.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "game/guild/ui/FlyingIcon.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionFortuneCell> kRegisteredCell;
const Registered<ZFactionFortuneWindow> kRegistered;

// The technology whose level, looked up in ZFcTech, supplies the numbers of the tip in resetUI.
constexpr int kFortuneTech = 114;
/// A draw paid with this item needs no question.
constexpr int kUnaskedItem = 1;
/// From this draw on the row is scrolled to its end.
constexpr int kLastDrawInView = 5;
// Stands in for the open index when none is left, so that the row worked out for the flight is 10
// - 1 = 9, the tenth.
constexpr int kNoDrawLeft = 10;
// Shorter than the flight: the labels change 0.15 seconds before the icon lands.
constexpr float kRedrawDelay = 0.55F;
constexpr float kFlight = 0.7F;
constexpr float kScaleLess = 0.1F;

int userGold() {
    return ZPlayer::currPlayer()->getBag()->getGold();
}

/// The last draw that is still to be drawn, or -1.
int lastOpenDraw(const std::vector<_tFcFygItemInfo>& draws) {
    // The size becomes an int before 1 is taken off, so an empty list starts at -1 and skips the
    // loop; an unsigned size would wrap round to a huge index.
    for (int index = static_cast<int>(draws.size()) - 1; index >= 0; --index) {
        if (draws[static_cast<std::size_t>(index)].status == 0) {
            return index;
        }
    }
    return -1;
}

} // namespace

ZFactionFortuneCell::ZFactionFortuneCell() {
    bind("m_pNum", m_pNum);
    bind("m_pName", m_pName);
    bind("m_pCost", m_pCost);
    bind("m_pCostIcon", m_pCostIcon);
    bind("m_pGetIcon", m_pGetIcon);
    bind("m_pPointIcon", m_pPointIcon);
    bind("m_pBtnGet", m_pBtnGet);
    // Passes on the draw the cell holds at the moment of the tap. A cell that was never given a
    // handler ignores it.
    on("onBtnGetClick", [this] {
        if (m_handler) {
            m_handler(m_draw);
        }
    });
    load("FactionFortuneCell.ccbi", {"ui/faction960.plist"});
}

// A cell may be filled again with another draw, so both branches set the cost text and its anchor,
// and each visibility is set outright; otherwise a free draw could keep the look of a paid one.
// The index counts from 0 and the name from 1, so index 0 reads as draw 1.
void ZFactionFortuneCell::setFygItem(const _tFcFygItemInfo& draw, int index) {
    m_draw = draw;
    m_index = index;
    m_pNum->setString(fmt::format("x{}", draw.point));
    m_pName->setString(text("ZMP_FYG_INDEX", fmt::format("{}", index + 1)));
    const bool isPaid = draw.mNum != 0;
    m_pCostIcon->setVisible(isPaid);
    if (isPaid) {
        showFrame(*m_pCostIcon, ZGameConfig::getItemIcon(draw.mid));
        m_pCost->setString(fmt::format("x{}", draw.mNum));
        m_pCost->setAnchor({0, 0.5F});
    } else {
        m_pCost->setString(text("ZMP_FYG_FREE"));
        m_pCost->setAnchor({0.5F, 0.5F});
    }
    // The button's parent is hidden, and whatever else it holds goes with it. A status other than
    // 0 or 1 shows neither the button nor the mark of a taken draw.
    m_pBtnGet->getParent()->setVisible(draw.status == 0);
    m_pGetIcon->setVisible(draw.status == 1);
    ZUIHelper::setButtonString(text(draw.status == 1 ? "ZMP_FYG_GOT" : "ZFRI_GET"), m_pBtnGet);
}

ZFactionFortuneWindow::ZFactionFortuneWindow() {
    bind("m_pCurLabel", m_pCurLabel);
    bind("m_pJobLabel", m_pJobLabel);
    bind("m_pPoint", m_pPoint);
    bind("m_pGold", m_pGold);
    bind("m_pMyPointIcon", m_pMyPointIcon);
    m_draws.bindTo(*this, "m_pTable");
    m_draws.onFill([this](ZFactionFortuneCell& cell, const _tFcFygItemInfo& draw, int index) {
        cell.setFygItem(draw, index);
        // The handler is set again at each fill; it captures the window, which does the work of
        // the tap.
        cell.setHandler([this](const _tFcFygItemInfo& tapped) { onBtnGetClick(tapped); });
    });
    load("FactionFortuneWnd.ccbi", {"ui/faction960.plist"});
    for (const GuildAction action : {GuildAction::FortuneList, GuildAction::FortuneCollect, GuildAction::Refresh}) {
        onSuccess(action, &ZFactionFortuneWindow::readReply);
    }
}

// The two texts that depend on replies start blank, while points and gold are shown at once from
// what the client already holds.
void ZFactionFortuneWindow::init() {
    ZWindow::init();
    m_pCurLabel->setString({});
    m_pJobLabel->setString({});
    showNumber(*m_pPoint, ZFaction::getMyInfo()->point);
    m_draws.getTable()->setDirection(ScrollDirection::Horizontal);
    showNumber(*m_pGold, userGold());
}

void ZFactionFortuneWindow::onPresented() {
    post(GuildAction::FortuneList);
}

void ZFactionFortuneWindow::readReply(ZDataRequest& request) {
    const DataView reply(request.getResult());
    // A reply without a list leaves the earlier draws in place, and the steps below work with
    // those.
    if (const DataView list = reply["FuList"]) {
        ZFactionHelper::ParseFcFygItemInfo(m_items, list);
    }
    if (request.getCommondID() == GuildAction::FortuneCollect) {
        const int last = lastOpenDraw(m_items);
        // Takes the row just before the last open draw. With index 3 the last one open, row 2 is
        // used; with none open, row 9. If index 0 is the last one open, the result is -1, which
        // has no cell.
        showCollected((last < 0 ? kNoDrawLeft : last) - 1);
    } else {
        resetUI();
    }
}

void ZFactionFortuneWindow::resetUI() {
    showNumber(*m_pGold, userGold());
    showNumber(*m_pPoint, ZFaction::getMyInfo()->point);
    // Without the pavilion's technology, or a row for its level, there is nothing to say.
    const _tFcTechInfo* tech = ZFaction::getTechInfoByID(kFortuneTech);
    // The row is looked up only when the technology is there, so a row that was found also proves
    // that tech can be read in the next line.
    const ZFcTech* row = tech ? ZFcTech::events.find(tech->id, tech->lv) : nullptr;
    m_pCurLabel->setString(row ? text("ZMP_FYG_TIP", tech->lv, row->fortuneDraws) : std::string());
    // Counts the draws that cost nothing, whether or not they have been taken.
    const auto free = std::count_if(m_items.begin(), m_items.end(), [](const auto& draw) { return draw.mNum == 0; });
    m_pJobLabel->setString(
        text("ZMP_FYG_MYINFO", ZFactionHelper::GetJobName(*ZFaction::getMyInfo()), static_cast<int>(free)));

    m_draws.show(m_items, false);
    const int last = lastOpenDraw(m_items);
    // The test uses the index of the last open draw: 3 leaves the row where it is, while 5 or
    // more, or no open draw at all, moves it to the end.
    if (last < 0 || last >= kLastDrawInView) {
        ZTableView* table = m_draws.getTable();
        table->setContentOffset(table->getMinOffset(), true);
    }
}

void ZFactionFortuneWindow::onBtnGetClick(const _tFcFygItemInfo& draw) {
    playButtonSound();
    // Stops a tap on a draw already taken before anything is sent or asked.
    if (draw.status != 0) {
        return;
    }
    // Free draws and those paid with the unasked item go straight to the server. The request
    // doesn't name the draw that was tapped.
    if (draw.mNum == 0 || draw.mid == kUnaskedItem) {
        post(GuildAction::FortuneCollect);
        return;
    }
    // The callback captures nothing, so it doesn't depend on this window or on the draw, whose
    // reference may no longer be valid when the player answers.
    ZMessageBox::confirm(this, text("ZMP_FYG_COST_TIP", draw.mNum), text("ZCOM_FB_FYG"),
                         [] { post(GuildAction::FortuneCollect); });
}

void ZFactionFortuneWindow::showCollected(int row) {
    // The row that the server names may be past either end, or out of view: then nothing flies.
    if (const ZFactionFortuneCell* cell = m_draws.getShownCell(row)) {
        const Sprite* from = cell->getPointIcon();
        guild::flyIcon(
            *getLayoutRoot(), *from, *m_pMyPointIcon,
            {"icon_a_12.png", from->getScaleX() - kScaleLess, m_pMyPointIcon->getScaleX() - kScaleLess, kFlight});
    }
    // The row takes its new state at once, but the gold, points and tip keep their old values
    // until the delayed resetUI, so the total rises towards the end of the flight.
    m_draws.show(m_items, false);
    scheduleOnce("redraw", kRedrawDelay, [this] { resetUI(); });
}

} // namespace game
