/*
 * Reads the server's reply to a purchase and puts a question before purchases in gold. parse takes
 * over the gift's index only; the gift itself stays unknown until setGiftInfo looks it up in the
 * pairs that giftsOf makes from the pack. buyAgain sends its request through
 * showMessageBoxBuyItem, so a repeat in gold asks first too.
 */
#include "game/common/shop/Purchase.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"

#include <algorithm>

namespace game {

ShopBuyResult ShopBuyResult::parse(DataView reply) {
    ShopBuyResult result;
    for (const DataView item : reply["Goods"]) {
        // Entries that are not text are skipped, so there can be fewer items than entries.
        if (item.isText()) {
            result.items.push_back(item.asInt());
        }
    }
    result.giftIndex = reply["GiftIdx"].asInt();
    result.coin = reply["Coin"].asInt();
    result.gold = reply["Gold"].asInt();
    result.stone = reply["Stonee"].asInt();
    return result;
}

void ShopBuyResult::setGiftInfo(const ZCommodity* pack, int index) {
    const std::vector<ItemCount> gifts = pack ? giftsOf(*pack) : std::vector<ItemCount>();
    // For a freshly parsed result, a failed lookup keeps the index from the reply and leaves the
    // gift at {-1, -1}.
    if (index >= 0 && index < std::ssize(gifts)) {
        giftIndex = index;
        gift = gifts[index];
    }
}

void ShopBuyResult::sortResult() {
    std::sort(items.begin(), items.end());
}

std::vector<ItemCount> giftsOf(const ZCommodity& pack) {
    std::vector<ItemCount> gifts;
    // The list alternates id and count: {7, 2, 9, 1} gives 7 twice and 9 once. An id at the end
    // without a count is dropped.
    for (std::size_t at = 0; at + 1 < pack.gift.size(); at += 2) {
        gifts.push_back({pack.gift[at], pack.gift[at + 1]});
    }
    return gifts;
}

void showMessageBoxBuyItem(Trackable* asker, int id, std::function<void()> buy) {
    const ZCommodity* item = ZCommodity::getCommodityById(id);
    if (!item) {
        return;
    }
    if (item->coinType == items::kGold) {
        ZMessageBox::confirm(asker, text("ZSHOP_COST_TIP", item->price, ZGameConfig::getItemName(item->coinType)),
                             text("ZCOM_TIP_MSG"), std::move(buy));
    } else {
        buy();
    }
}

void buyAgain(Trackable* asker, int id) {
    // The id is captured by value because the question may be answered after this function has
    // returned.
    showMessageBoxBuyItem(asker, id, [id] {
        ZWindow::playButtonSound();
        ZWindow::startAIV();
        ZWindow::post(ZMallRequest::create(ZBuyType::Again, {{"Item", id}}));
    });
}

} // namespace game
