/*
 * Fills a horizontally scrolled table with packs and sends the order for one of them. The window
 * takes the packs from the ZCommodity catalogue, and the list's fill callback hands each cell its
 * pack and the window as delegate. A tap on a cell comes back as a pack id to onBuyItem, which
 * asks for confirmation and posts the request. The reply is parsed into the catalogue before the
 * list is drawn again from it.
 */
#include "game/shop/mall/ZShopGift.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

const Registered<ZShopGiftCell> kRegisteredCell;
const Registered<ZShopGift> kRegistered;

/// Values of a pack's `buyCond`.
constexpr int kNeedsLevel = 1;
constexpr int kNeedsVip = 2;

constexpr float kCoinSide = 22;
constexpr int kCellsInView = 3;
constexpr int kFewestCells = 4;
constexpr float kPagingSeconds = 0.1F;

} // namespace

ZShopGiftCell::ZShopGiftCell() {
    bind("m_pTitle", m_pTitle);
    bind("m_pMoneyIcon", m_pMoneyIcon);
    bind("m_pMoneyCount", m_pMoneyCount);
    bind("m_pItemName", m_pItemName);
    bindByTag("m_pDesc", m_pDesc);
    bind("m_pbg", m_pbg);
    // The handler looks at m_pack when the tap comes, so a cell that was filled again reports the
    // pack it shows now.
    on("onBtnClick", [this] {
        if (m_pack && m_delegate) {
            m_delegate->onBuyItem(m_pack->id);
        }
    });
    load("ShopCell3.ccbi", {ShopCommonWindow::kSheet});
}

void ZShopGiftCell::resetUI(Ref<ZCommodity> pack, ZShopBuyDelegate* delegate) {
    m_pack = std::move(pack);
    m_delegate = delegate;
    setVisible(m_pack != nullptr);
    if (!m_pack) {
        return;
    }
    const std::optional<int> owned = Funds::amountOf(m_pack->coinType);
    // A balance that amountOf cannot give counts as too small, just like one below the price.
    ZUIHelper::markShort(m_pMoneyCount, !owned || *owned < m_pack->price);
    showFrame(*m_pbg, m_pack->image);
    m_pTitle->setString(m_pack->name);
    m_pMoneyCount->setString(fmt::format("x{}", m_pack->price));
    showItemIcon(m_pMoneyIcon, m_pack->coinType, kCoinSide);

    const std::vector<ItemCount>& contents = m_pack->packContents;
    m_pItemName->setString(contents.empty() ? "" : ZGameConfig::getItemNameAndCount(contents[0]));
    showConditions();
}

void ZShopGiftCell::showConditions() {
    std::vector<std::string> conditions;
    if (m_pack->buyLimit > 0) {
        conditions.push_back(text("ZSHOP_BUY_ONLY_ONCE"));
    }
    // A kind other than these two, or a parameter of 0, adds no line.
    if (m_pack->condParam > 0 && (m_pack->buyCond == kNeedsLevel || m_pack->buyCond == kNeedsVip)) {
        conditions.push_back(
            text(m_pack->buyCond == kNeedsLevel ? "ZSHOP_BUY_NEED_LV" : "ZSHOP_BUY_NEED_VIP", m_pack->condParam));
    }
    for (std::size_t line = 0; line < m_pDesc.size(); ++line) {
        m_pDesc[line]->setVisible(line < conditions.size());
        if (auto* label = m_pDesc[line]->childAt<Label>(1); label && line < conditions.size()) {
            label->setString(conditions[line]);
        }
    }
}

ZShopGift::ZShopGift() {
    bind("m_pBtnLeft", m_pBtnLeft);
    m_packs.bindTo(*this, "m_pTable");
    m_packs.onFill([this](ZShopGiftCell& cell, const Ref<ZCommodity>& pack, int) { cell.resetUI(pack, this); });
    on("onChangeType", [this] { dismissRootLayer(Fade::Yes); });
    on("onBtnMoveClick", &ZShopGift::onBtnMoveClick);
    load("Shop3.ccbi", {kSheet});
    m_packs.getTable()->setDirection(ScrollDirection::Horizontal);

    onSuccess(ZMallRequest::kNewbieBought, [this](DataView reply) {
        ZCommodity::parseShopInfo(reply);
        messageBox(text("ZIAP_BUY_SUCCESS"));
        resetUI();
    });
}

void ZShopGift::resetUI() {
    ShopCommonWindow::resetUI();
    std::vector<Ref<ZCommodity>> packs = ZCommodity::getNewbieItem();
    m_packCount = static_cast<int>(packs.size());
    // The count is taken before the padding, so paging sees real packs only. Two packs become four
    // entries, and the two null ones yield hidden cells.
    packs.resize(std::max(m_packCount, kFewestCells));
    m_packs.show(std::move(packs), false);
}

void ZShopGift::onBuyItem(int id) {
    if (const ZCommodity* pack = ZCommodity::getCommodityById(id)) {
        const std::string question =
            text("ZSHOP_BUY_OBJ_TIP", pack->price, ZGameConfig::getItemName(pack->coinType), pack->name);
        // The callback captures the id alone, so it does not depend on the catalogue entry while
        // the box is open.
        ZMessageBox::confirm(this, question, text("ZCOM_TIP_MSG"), [id] {
            post(ZMallRequest::create(ZBuyType::Newbie, {{"Item", id}}));
        });
    }
}

void ZShopGift::onBtnMoveClick(Node* arrow) {
    ZTableView* table = m_packs.getTable();
    const float width = table->getCellBox(0).size.width;
    // Without this check std::clamp could get an upper bound below 0, and the division below a
    // width of 0.
    if (m_packCount <= kCellsInView || width <= 0) {
        return;
    }
    // The offset is negative once scrolled. At -210 with cells 100 wide, 2 cells have passed; the
    // right arrow asks for 3, and with 5 packs the clamp keeps it at 2.
    const int shown = static_cast<int>(std::lround(-table->getContentOffset().x / width));
    const int page = std::clamp(shown + (arrow == m_pBtnLeft ? -1 : 1), 0, m_packCount - kCellsInView);
    table->setContentOffsetInDuration({-static_cast<float>(page) * width, 0}, kPagingSeconds);
}

} // namespace game
