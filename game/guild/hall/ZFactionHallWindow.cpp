/*
 * Shows the guild's technologies by tab, with the state of the guild and of the hall, and opens
 * the donation window for one of them. The data lives in ZFaction: replies only trigger resetUI,
 * which reads it again. The grid holds technology ids and not pointers, and cells look their
 * record up by id. One tab shows a panel in place of the grid; it is built at the first visit and
 * then kept, hidden while another tab is open.
 */
#include "game/guild/hall/ZFactionHallWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/donate/ZFactionDonateWindow.h"
#include "game/guild/hall/ZFactionPenWindow.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionHallCell> kRegisteredCell;
const Registered<ZFactionHallWindow> kRegistered;
const screens::Opens<ZFactionHallWindow> kOpens(screens::GuildHall);

constexpr int kHallTech = 101;
// The technology whose requirement decides whether the bowl's tab may be opened.
constexpr int kBowlTech = 201;
constexpr int kColumns = 5;
constexpr float kBowlGlowScale = 0.65F;

// Null when the table has no row for this id at this level; callers have to check.
const ZFcTech* rowOf(const _tFcTechInfo& tech) {
    return ZFcTech::events.find(tech.id, tech.lv);
}

} // namespace

ZFactionHallCell::ZFactionHallCell() {
    bind("m_pName", m_pName);
    bind("m_pLock", m_pLock);
    bind("m_pLevel", m_pLevel);
    bind("m_pIcon", m_pIcon);
    bind("m_pLvupIcon", m_pLvupIcon);
    load("FactionHallCell.ccbi");
}

const _tFcTechInfo* ZFactionHallCell::getTechInfo() const {
    // Looked up at each call, so the cell never holds a pointer to a record that a refill has
    // replaced. Id 0 means that the cell has no technology.
    return m_techId != 0 ? ZFaction::getTechInfoByID(m_techId) : nullptr;
}

void ZFactionHallCell::resetUI() {
    const _tFcTechInfo* tech = getTechInfo();
    const ZFcTech* row = tech ? rowOf(*tech) : nullptr;
    // True only if the table has a row and its requirement is met. It doesn't look at the level
    // cap, which is tested separately for the icon below.
    m_enableLvup = row && ZFactionHelper::CanTechLevelUp(row->requirement);
    m_pName->setString(row ? row->name : std::string());
    m_pLevel->setString(tech ? fmt::format("Lv{}", tech->lv) : std::string());
    m_pIcon->setVisible(row != nullptr);
    if (row) {
        showFrame(*m_pIcon, row->icon);
    }
    // The lock text appears only for an unmet requirement. A technology at its top level with the
    // requirement met shows neither this text nor the level-up icon.
    m_pLock->setString(row && !m_enableLvup ? ZFactionHelper::lvupstr(row->requirement) : std::string());
    // m_enableLvup implies a row, and a row implies tech, so the pointer is read only when it is
    // set.
    m_pLvupIcon->setVisible(m_enableLvup && tech->lv < row->maxLevel);
}

ZFactionHallWindow::ZFactionHallWindow() {
    bind("m_pFcMemCount", m_pFcMemCount);
    bind("m_pFcMaterial", m_pFcMaterial);
    bind("m_pFcHallInfo", m_pFcHallInfo);
    bind("m_pFcHallLevel", m_pFcHallLevel);
    bind("m_pFcHallExp", m_pFcHallExp);
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pMyPoint", m_pMyPoint);
    bind("m_pFcHallExpLine", m_pFcHallExpLine);
    bind("m_pBtnLvup", m_pBtnLvup);
    m_techs.bindTo(*this, "m_pTechTable");
    m_techs.setColumns(kColumns);
    m_techs.onFill([](ZFactionHallCell& cell, int techId, int) {
        // The id is resolved at each fill; resetUI then draws from the record as it stands now.
        cell.setTechInfo(ZFaction::getTechInfoByID(techId));
        cell.resetUI();
    });
    m_techs.onTap([](ZFactionHallCell&, int techId, int) {
        playButtonSound();
        openDonation(techId);
    });
    on("onFcHallLevelUpClick", [] {
        playButtonSound();
        // The server sends the hall's own technology first.
        if (const _tFcTechInfo* first = ZFaction::getTechInfoByIdx(0)) {
            openDonation(first->id);
        }
    });
    load("FactionHallWnd.ccbi", {"ui/faction960.plist"});
    // These replies can change levels, funds or the player's points, so each one redraws the whole
    // window.
    for (const GuildAction action :
         {GuildAction::Info, GuildAction::Donate, GuildAction::BowlDraw, GuildAction::Refresh}) {
        onSuccess(action, &ZFactionHallWindow::resetUI);
    }
}

void ZFactionHallWindow::onPresented() {
    post(GuildAction::Info);
}

void ZFactionHallWindow::openDonation(int techId) {
    const _tFcTechInfo* tech = ZFaction::getTechInfoByID(techId);
    // The id may no longer be known when the tap arrives; then no window opens.
    if (!tech) {
        return;
    }
    const Ref<ZFactionDonateWindow> window = ZFactionDonateWindow::create();
    window->setTechInfo(tech);
    window->presentRootLayer(Fade::Yes);
}

// Returns false to refuse the change of tab, which happens only for the bowl while its requirement
// is unmet or its row is absent. On other tabs it picks the technologies anew.
bool ZFactionHallWindow::onTabButtonChanged(Button*, int index) {
    if (index == kBowlTab) {
        // Level 0 is the row before the first level, so its requirement is the one for opening the
        // bowl and doesn't depend on the guild's present level.
        const ZFcTech* row = ZFcTech::events.find(kBowlTech, 0);
        const std::string requirement = row ? row->requirement : std::string();
        if (!row || !ZFactionHelper::CanTechLevelUp(requirement)) {
            ZMessageBox::show(text("ZMP_PEN_OPEN_TIMER", ZFactionHelper::lvupstr(requirement)));
            return false;
        }
        // Built once, as a second panel would be added on top of the first.
        if (!m_pen) {
            // It takes the table's place.
            const ZTableView* table = m_techs.getTable();
            m_pen = build<ZFactionPenWindow>();
            m_pen->setPosition(table->getPosition());
            table->getParent()->addChild(m_pen);
        }
    } else {
        std::vector<int> shown;
        for (const _tFcTechInfo& tech : *ZFaction::getTechInfo()) {
            // Tabs count from 0 and categories from 1: tab 0 shows category 1. A technology
            // without a row for its level is left out.
            if (const ZFcTech* row = rowOf(tech); row && row->category == index + 1) {
                shown.push_back(tech.id);
            }
        }
        m_techs.show(std::move(shown));
    }
    // Needed after either branch: it shows the grid or the panel and hides the other.
    resetUI();
    return true;
}

void ZFactionHallWindow::resetUI() {
    showPurse(m_pCoin, m_pGold, nullptr);
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    m_pFcMemCount->setString(fmt::format("{}/{}", box.curNum, box.maxNum));
    m_pFcMaterial->setString(fmt::format("{}/{}", box.material, box.maxMat));

    const _tFcTechInfo* hall = ZFaction::getTechInfoByID(kHallTech);
    const ZFcTech* row = hall ? rowOf(*hall) : nullptr;
    m_pFcHallLevel->setString(row ? fmt::format("{} Lv{}", row->name, hall->lv) : std::string());
    m_pFcHallExp->setString(hall ? hall->getExpStr() : std::string());
    m_pFcHallExpLine->setPercentage(hall ? hall->getExpPre() : 0);
    m_pFcHallInfo->setString(row ? row->effect : std::string());
    // A row is found only through hall, so hall can be read here. The button goes away at the top
    // level: with a maximum of 10 it shows at level 9 but not at 10.
    m_pBtnLvup->setVisible(row && hall->lv < row->maxLevel);
    showNumber(*m_pMyPoint, ZFaction::getMyInfo()->point);

    const bool onBowl = getCurrentTabIndex() == kBowlTab;
    m_techs.getTable()->setVisible(!onBowl);
    // The panel is missing until the bowl's tab is first opened. It is redrawn only while it
    // shows.
    if (m_pen) {
        m_pen->setVisible(onBowl);
        if (onBowl) {
            m_pen->resetUI();
        }
    }
    if (!onBowl) {
        // A refill may have dropped a technology of this tab: its cell then shows nothing.
        m_techs.reload();
    }
    // Set on each redraw whatever tab is open, so the bowl's tab glows from elsewhere too and
    // loses its glow once canPen is 0.
    setGlow(getTabByIndex(kBowlTab), ZFaction::getMyInfo()->canPen != 0, glow::kButton, glow::kNewTag, kBowlGlowScale);
}

} // namespace game
