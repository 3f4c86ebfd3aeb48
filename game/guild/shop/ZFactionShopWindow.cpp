/*
 * Sells cards for guild points, some with extra gold, in a grid with a fixed number of cells.
 * readList stores the player's points, job and discounts together with the slots, and resetUI
 * spreads the slots over the cells, each of which works out for itself whether it is locked. A tap
 * comes back to the window through the cell's delegate, passes the checks in onExchangeClick and
 * is posted once confirmed; readExchange then replaces just the slot that was bought. When the
 * refresh timer runs out, the list is asked for again.
 */
#include "game/guild/shop/ZFactionShopWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/ColorLayer.h"
#include "platform/text/Label.h"

#include <cstdint>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionShopCell> kRegisteredCell;
const Registered<ZFactionShopWindow> kRegistered;
const screens::Opens<ZFactionShopWindow> kOpens(screens::GuildShop);

constexpr int kShopTech = 104;
constexpr int kColumns = 5;
constexpr int kFirstHighSlot = 100;
constexpr std::string_view kPointIcon = "icon_a_12.png";
constexpr std::string_view kShutIcon = "icon_a_05.png";
constexpr std::string_view kJobSeparator = "、";
/// The points icon stands a little further in than the stones of the exchange cell.
constexpr float kStoneShift = 5;
/// A strike-through half a point thick.
constexpr float kLineScaleY = 0.5F;
/// The job text wraps to a second line in this box under the card.
constexpr Size kJobTextSize{65, 20};
constexpr float kJobTextFontSize = 8;

int userGold() {
    return ZPlayer::currPlayer()->getBag()->getGold();
}

// A guild without this tech counts as level 0, which leaves open just the filled cells whose
// m_itemIdx is 0 or less.
int shopLevel() {
    const _tFcTechInfo* shop = ZFaction::getTechInfoByID(kShopTech);
    return shop ? shop->lv : 0;
}

} // namespace

ZFactionShopCell::ZFactionShopCell() : ZExchangeCell(std::string_view()) {
    bind("m_pDisscountNode", m_pDisscountNode);
    bind("m_pOriPrice", m_pOriPrice);
    bind("m_pCurPrice", m_pCurPrice);
    bind("m_pUnlockTxt", m_pUnlockTxt);
    bind("m_pExtCostCount", m_pExtCostCount);
    bind("m_pExtCostIcon", m_pExtCostIcon);
    bind("m_pLine", m_pLine);
    load("FactionShopCell.ccbi");
}

void ZFactionShopCell::init() {
    ZExchangeCell::init();
    // The shift is added to the present position, so a second init would move the icon by another
    // 5.
    m_pStone->setPositionX(m_pStone->getPosition().x + kStoneShift);
    showFrame(*m_pStone, kPointIcon);
    m_pLine->setScaleY(kLineScaleY);
    m_pSCount->setVisible(false);
    m_pCCount->setVisible(false);
    // A price without discount stands where the old price of a discounted one does.
    m_pScoreNeed->setVisible(true);
    m_pScoreNeed->setPositionX(m_pOriPrice->getPosition().x);
    m_pDescTxt->setDimensions(kJobTextSize);
    m_pDescTxt->setFontSize(kJobTextFontSize);
    m_pDescTxt->setHorizontalAlignment(HorizontalAlignment::Center);
    m_pDescTxt->setVerticalAlignment(VerticalAlignment::Center);
}

// The separator goes in front of each name after the first, so two jobs read as first、second,
// followed by the closing text.
std::string ZFactionShopCell::getJobTxt(const std::vector<int>& jobs) {
    std::string names;
    for (const int job : jobs) {
        if (!names.empty()) {
            names += kJobSeparator;
        }
        names += ZFactionHelper::GetJobName(job);
    }
    return names + text("ZMP_JS_CAN_EX");
}

void ZFactionShopCell::resetUI(bool backgroundLoad) {
    if (getCellType() != kGuildShop) {
        ZExchangeCell::resetUI(backgroundLoad);
        return;
    }
    // An empty cell counts as locked. A filled one needs a shop level of at least m_itemIdx: at
    // level 3, index 3 is open and index 4 is locked. Indexes 0 and -1 are open at any level. The
    // flag is set before drawing because drawSlot reads it, and the window reads it again on a
    // tap.
    m_locked = !m_slot || (m_itemIdx > shopLevel() && m_itemIdx > 0);
    if (m_slot) {
        drawSlot(*m_slot, backgroundLoad);
    } else {
        drawEmpty();
    }
}

// Cells are filled again on every redraw, so each optional part is switched both on and off here.
// Otherwise traces of the slot shown before would remain.
void ZFactionShopCell::drawSlot(const _tFcShopItemInfo& slot, bool backgroundLoad) {
    m_pBtn1->setVisible(true);
    m_pUnlockTxt->setVisible(false);
    m_pName->setString(ZGameConfig::getItemName(slot.cardId));
    showItem(slot.cardId, backgroundLoad);

    // Equal prices mean no discount. With point 120 and offPoint 90 the card shows 120 struck
    // through and 90 beside it; with 120 and 120 it shows one plain price.
    const bool isDiscounted = slot.point != slot.offPoint;
    m_pScoreNeed->setString(isDiscounted ? std::string() : fmt::format("{}", slot.point));
    m_pDisscountNode->setVisible(isDiscounted);
    if (isDiscounted) {
        showNumber(*m_pOriPrice, slot.point);
        showNumber(*m_pCurPrice, slot.offPoint);
        // Measured after the old price is written, because the line has to match the width of the
        // number as drawn: 60 wide at scale 0.5 gives a line of 30.
        m_pLine->setContentSize({m_pOriPrice->getContentSize().width * m_pOriPrice->getScaleX(), 1});
    }

    Node* extraCost = m_pExtCostCount->getParent();
    // The button carries its caption only when no gold is due; otherwise the caption is emptied
    // and the gold cost is shown.
    ZUIHelper::setButtonString(slot.gold == 0 ? text("ZTMP_EXCHANGE") : std::string(), m_pBtn1);
    extraCost->setVisible(slot.gold != 0);
    showNumber(*m_pExtCostCount, slot.gold);

    m_pDesc->setVisible(isJobLimited(slot.jobs));
    if (isJobLimited(slot.jobs)) {
        m_pDescTxt->setString(getJobTxt(slot.jobs));
    }
    // Has to come last, as it takes back the button and the gold cost that were set above. The
    // level named is m_itemIdx itself, the lowest one that passes the lock test.
    if (m_locked) {
        m_pUnlockTxt->setVisible(true);
        m_pUnlockTxt->setString(text("ZMP_JS_LV_UNLOCK", m_itemIdx));
        m_pBtn1->setVisible(false);
        extraCost->setVisible(false);
    }
}

// With no slot to read, everything that depends on one is hidden and the price and the picture
// become placeholders.
void ZFactionShopCell::drawEmpty() {
    // One below the level of a filled slot in the same place, as the server's numbering has it.
    m_pUnlockTxt->setVisible(true);
    m_pUnlockTxt->setString(text("ZMP_JS_LV_UNLOCK", m_itemIdx - 1));
    m_pBtn1->setVisible(false);
    m_pCardNode->setVisible(false);
    m_pDisscountNode->setVisible(false);
    m_pDesc->setVisible(false);
    m_pExtCostCount->getParent()->setVisible(false);
    m_pScoreNeed->setString("???");
    m_pDIcon->setVisible(true);
    showFrame(*m_pDIcon, kShutIcon);
    m_pName->setString(text("ZHVN_NOPEN"));
}

ZFactionShopWindow::ZFactionShopWindow() {
    bind("m_pPoint", m_pPoint);
    bind("m_pFreshTimer", m_pFreshTimer);
    bind("m_pDisscount", m_pDisscount);
    bind("m_pGold", m_pGold);
    m_cells.bindTo(*this, "m_pShopTable");
    m_cells.setColumns(kColumns);
    m_cells.onFill([this](ZFactionShopCell& cell, const std::optional<_tFcShopItemInfo>& slot, int index) {
        cell.setCellType(ZExchangeCell::kGuildShop);
        // The first two cells get -1 and 0 and so need no shop level; the third gets 1 and needs
        // level 1, and each further cell one level more.
        cell.setItemIdx(index - 1);
        cell.setDelegate(this);
        cell.setSlot(slot);
        // Draws from the type, index and slot, so it has to follow their setters. With another
        // cell type it would fall back to the base class's drawing.
        cell.resetUI(false);
    });
    load("FactionShopWnd.ccbi", {"ui/faction960.plist"});
    onSuccess(GuildAction::ShopList, &ZFactionShopWindow::readList);
    onSuccess(GuildAction::ShopExchange, &ZFactionShopWindow::readExchange);
    // Nothing is asked for here; the stored list is just drawn again, with the purse brought up to
    // date.
    onSuccess(GuildAction::Refresh, &ZFactionShopWindow::resetUI);
}

void ZFactionShopWindow::init() {
    ZWindow::init();
    m_pPoint->setString({});
    m_pFreshTimer->setString({});
    m_pDisscount->setString({});
    showPurse(nullptr, m_pGold, nullptr);
}

// Also called by the refresh timer, so it must stay fit to run many times while the window is
// open.
void ZFactionShopWindow::onPresented() {
    post(GuildAction::ShopList);
}

void ZFactionShopWindow::readList(DataView reply) {
    m_updateTime = reply["UpdateTime"].asInt();
    // Without a User block the earlier points, job and discounts stay. The job is kept for the
    // check in onExchangeClick.
    if (const DataView user = reply["User"]) {
        m_point = user["Point"].asInt();
        m_job = user["Job"].asInt();
        m_jobOff = user["JobOff"].asInt();
        m_techOff = user["TechOff"].asInt();
    }
    if (const DataView list = reply["List"]) {
        ZFactionHelper::ParseFcShopItemInfo(m_slots, list);
    }
    resetUI();
}

void ZFactionShopWindow::readExchange(DataView reply) {
    ZMessageBox::show(text("ZMP_JS_EX_SUCCESS"));
    const int slotId = reply["Slot"].asInt();
    // Looked up by the id that was exchanged, before SlotInfo overwrites it. If the list no longer
    // holds that id, no slot changes, but the message and the redraw still follow.
    const auto slot = std::ranges::find(m_slots, slotId, &_tFcShopItemInfo::slotId);
    if (slot != m_slots.end()) {
        const DataView info = reply["SlotInfo"];
        slot->slotId = info["SlotID"].asInt();
        // Worked out from the new id and not read from the reply: 99 gives 1, 100 gives 0.
        slot->isLow = slot->slotId < kFirstHighSlot ? 1 : 0;
        slot->cardId = info["CardID"].asInt();
        slot->point = info["Point"].asInt();
        slot->offPoint = info["OffPoint"].asInt();
        slot->gold = info["Gold"].asInt();
        slot->jobs = info["Job"].asInts();
        slot->ex = info["Ex"].asInt();
    }
    m_point = ZFaction::getMyInfo()->point;
    resetUI();
}

void ZFactionShopWindow::resetUI() {
    showPurse(nullptr, m_pGold, nullptr);
    // Ends the previous countdown, which would otherwise keep running beside the new one and send
    // its own request when it ran out.
    m_pFreshTimer->stopAllActions();
    // A time already past would ask again at once, and again with each answer that repeats it.
    if (m_updateTime > ZGameTime::getServerTime()) {
        m_pFreshTimer->runAction(
            ZServerTimer::create(m_updateTime, text("ZMP_JS_REF_TIMER"), ZTimerType::Clock, [this] { onPresented(); }));
    } else {
        m_pFreshTimer->setString({});
    }
    showNumber(*m_pPoint, m_point);
    // Total first, then its two parts: a job discount of 5 and a tech discount of 10 are passed as
    // 15, 10, 5. The sum is made in 64 bits, so two large values cannot overflow int.
    m_pDisscount->setString(text("ZMP_JS_DISCOUNT", toInt(std::int64_t{m_jobOff} + m_techOff), m_techOff, m_jobOff));

    // The grid always has kSlots cells. Places without a slot stay nullopt and are drawn as shut,
    // and slots beyond kSlots are not shown.
    std::vector<std::optional<_tFcShopItemInfo>> cells(kSlots);
    for (std::size_t i = 0; i < cells.size() && i < m_slots.size(); ++i) {
        cells[i] = m_slots[i];
    }
    m_cells.show(std::move(cells), false);
}

// The checks run in the order job, points, gold, and the first that fails is the one reported. A
// tap on an empty or locked cell is ignored without a message.
void ZFactionShopWindow::onExchangeClick(ZExchangeCell* exchangeCell) {
    auto* cell = dynamic_cast<ZFactionShopCell*>(exchangeCell);
    if (!cell || !cell->getSlot() || cell->isLocked()) {
        return;
    }
    const _tFcShopItemInfo& slot = *cell->getSlot();
    // A slot without a job limit skips this test.
    if (ZFactionShopCell::isJobLimited(slot.jobs) && std::ranges::find(slot.jobs, m_job) == slot.jobs.end()) {
        ZMessageBox::show(text("ZMP_JS_JOB_LESS"));
        return;
    }
    // offPoint is what is paid, and it equals point when there is no discount, so one comparison
    // serves both cases: 100 points are enough for a card marked down from 120 to 90.
    if (m_point < slot.offPoint) {
        ZMessageBox::show(text("ZMP_JS_POINT_LESS"));
        return;
    }
    if (userGold() < slot.gold) {
        ZCommonErrorProcess::getInstance()->showNeedGold();
        return;
    }
    const std::string name = ZGameConfig::getItemName(slot.cardId);
    const std::string question = slot.gold != 0 ? text("ZMP_JS_EX_COST_GOLD", name, slot.offPoint, slot.gold)
                                                : text("ZMP_JS_EX_TIP", name, slot.offPoint);
    // The id is copied into the callback because the cell may be filled with another slot while
    // the question is open, for instance when the timer reloads the list.
    ZMessageBox::confirm(this, question, text("ZTMP_EXCHANGE"), [this, slotId = slot.slotId] { onExchangeOK(slotId); });
}

void ZFactionShopWindow::onExchangeOK(int slotId) {
    post(GuildAction::ShopExchange, {{"SlotID", slotId}});
}

} // namespace game
