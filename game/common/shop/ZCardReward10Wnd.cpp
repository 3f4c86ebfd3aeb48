/*
 * Shows the result of a purchase of several items. reveal stores the result, starts the effect and
 * refreshes the grid, the summary and the gift, which are all drawn from m_result. When the effect
 * ends, the items go to the share box, and a valid gift index leads on to the reward roll. A
 * repeated purchase comes back to reveal in the same window. setItemId has to precede reveal,
 * because the gift is looked up in that item's pack.
 */
#include "game/common/shop/ZCardReward10Wnd.h"

#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZCardReward10Wnd> kRegistered;

} // namespace

ZCardReward10Wnd::ZCardReward10Wnd(std::string_view layout) {
    // With an empty name these three nodes may stay null, so later code tests for them.
    const Presence presence = layout.empty() ? Presence::Optional : Presence::Required;
    bind("m_pCardExtra", m_pCardExtra, presence);
    bind("m_pRewardInfo", m_pRewardInfo, presence);
    bind("m_pExtraCount", m_pExtraCount, presence);
    m_cards.bindTo(*this, "m_pCardTable");
    m_cards.setColumns(ZCardRewardCell::kColumns);
    m_cards.setCellSize({0, ZCardRewardCell::kRowHeight});
    m_cards.onFill([this](ZCardRewardCell& cell, int itemId, int) {
        // The delegate is read when a cell is filled, so a subclass can still set it after this
        // constructor has run.
        cell.setInfo(itemId, false, m_cellDelegate);
        cell.resetUI(true);
    });
    on("onContinueTryClick", &ZCardReward10Wnd::onContinueTryClick);
    load(layout, {kSheet});
    onSuccess(ZMallRequest::kBoughtAgain, [this](DataView reply) { reveal(ShopBuyResult::parse(reply)); });
}

void ZCardReward10Wnd::init() {
    // The gift cell is made only when both nodes exist, so resetUI needs to test just the cell
    // before it calls showGift.
    if (m_pCardExtra && m_pExtraCount) {
        const auto cell = build<ZCardRewardCell>();
        m_pCardExtra->addChild(cell);
        m_giftCell = cell;
        m_pExtraCount->setZOrder(2);
    }
    m_cards.getTable()->setTouchEnabled(false);
    // Comes last because it calls resetUI, which shows the gift only once the cell exists.
    ShopCommonWindow::init();
}

void ZCardReward10Wnd::reveal(ShopBuyResult result) {
    m_result = std::move(result);
    m_result.setGiftInfo(ZCommodity::getCommodityById(m_itemId), m_result.giftIndex);
    // startAnim takes its own copy, so the sort below does not change the order being played.
    startAnim(m_result.items);
    m_result.sortResult();
    resetUI();
}

void ZCardReward10Wnd::resetUI() {
    ShopCommonWindow::resetUI();
    m_cards.show(m_result.items);
    if (m_pRewardInfo) {
        m_pRewardInfo->setString(describeRareItems());
    }
    if (m_giftCell) {
        showGift();
    }
}

std::string ZCardReward10Wnd::describeRareItems() const {
    std::string summary = text("ZSHOP_GOT");
    // Items of 5, 3, 3 and 2 stars add one part for 5 stars with count 1 and one for 3 stars with
    // count 2; lower ranks are not mentioned.
    for (const int stars : {5, 4, 3}) {
        const auto count = std::count_if(m_result.items.begin(), m_result.items.end(),
                                         [stars](int id) { return ZGameConfig::getItemStar(id) == stars; });
        if (count > 0) {
            summary += text("ZSHOP_GOT_CARD", stars, static_cast<int>(count));
        }
    }
    return summary;
}

void ZCardReward10Wnd::showGift() {
    // The id is still -1 when no gift was found, which hides the whole node.
    m_pCardExtra->setVisible(m_result.gift.id >= 1);
    if (m_result.gift.id >= 1) {
        m_giftCell->setInfo(m_result.gift.id, true, nullptr);
        m_giftCell->resetUI();
        m_pExtraCount->setString(fmt::format("x{}", m_result.gift.count));
    }
}

void ZCardReward10Wnd::onBtnSkipAnim() {
    ShopCommonWindow::onBtnSkipAnim();
    ZSinaShareBox::onSendSinaShareCards(m_result.items);
}

void ZCardReward10Wnd::onAnimationEnd() {
    onBtnSkipAnim();
    if (const ZCommodity* pack = ZCommodity::getCommodityById(m_itemId)) {
        const std::vector<ItemCount> gifts = giftsOf(*pack);
        // The index counts pairs while pack->gift is a flat list, so the limit comes from giftsOf:
        // four numbers allow 0 and 1.
        if (m_result.giftIndex >= 0 && m_result.giftIndex < std::ssize(gifts)) {
            screens::showRewardRoll(pack->gift, m_result.giftIndex);
        }
    }
}

} // namespace game
