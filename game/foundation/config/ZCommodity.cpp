/*
 * Turns the mall part of a server reply into a process-wide list of counted items and answers
 * lookups from it. `parseShopInfo` rebuilds the list and then marks what has been bought. The
 * getters return new vectors that refer to the same items, so a mark set later by `setHasBuy` also
 * shows in a list handed out earlier. Before the first reply with mall data the list is empty and
 * a lookup by id gives null.
 */
#include "game/foundation/config/ZCommodity.h"

#include "game/foundation/config/Pieces.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace game {
namespace {

struct Catalogue {
    std::vector<Ref<ZCommodity>> items;
};

std::vector<Ref<ZCommodity>>& catalogue() {
    return immortal<Catalogue>().items;
}

Ref<ZCommodity> parseCommodity(DataView entry) {
    auto item = make<ZCommodity>();
    item->id = entry["ID"].asInt();
    item->type = entry["Type"].asInt();
    item->name = entry["Name"].asString();
    item->image = entry["Image"].asString();
    item->actDesc = entry["ActDesc"].asString();
    item->extraDesc = entry["ExtraDesc"].asString();
    item->buyCond = entry["BuyCond"].asInt();
    item->condParam = entry["CondParam"].asInt();
    item->buyLimit = entry["BuyLimit"].asInt();
    item->canDiscount = entry["CanDiscount"].asInt();
    item->discount = entry["Discount"].asInt();
    item->addTime = entry["AddTime"].asInt();
    item->offTime = entry["OffTime"].asInt();
    item->coinType = entry["CoinType"].asInt();
    item->price = entry["Price"].asInt();
    item->firstDropId = entry["FirstDropID"].asInt();
    item->dropNum = entry["DropNum"].asInt();
    item->gift = entry["Gift"].asInts();
    // Only type 11 itself has its "ActDesc" read as item counts. Type 12 also counts as a newcomer
    // offer in `selectItems`, but its `packContents` stays empty.
    if (item->type == ZCommodity::kPackType) {
        item->packContents = parseItemCounts(item->actDesc);
    }
    return item;
}

std::vector<Ref<ZCommodity>> selectItems(bool forNewcomers) {
    std::vector<Ref<ZCommodity>> items = catalogue();
    // Erases the items of the other side: for the main list type 11 gives true != false and goes,
    // while type 10 stays.
    std::erase_if(items, [&](const ZCommodity* item) { return (item->type >= ZCommodity::kPackType) != forNewcomers; });
    return items;
}

} // namespace

void ZCommodity::parseShopInfo(DataView reply) {
    const DataView mall = reply["MallInfo"];
    if (!mall) {
        return;
    }
    catalogue().clear();
    for (const DataView entry : mall) {
        // The first entry that is not a dictionary ends the reading; the items before it are kept.
        if (!entry.isDictionary()) {
            break;
        }
        catalogue().push_back(parseCommodity(entry));
    }
    for (const int dropId : reply["HasBuy"].asInts()) {
        for (ZCommodity* item : catalogue()) {
            // Ids below 1 are skipped, as 0 would mark the items whose drop id is 0. The loop runs
            // on after a match, because several items may share a drop id.
            if (dropId >= 1 && item->firstDropId == dropId) {
                item->hasBuy = true;
            }
        }
    }
}

std::vector<Ref<ZCommodity>> ZCommodity::getMainItem() {
    return selectItems(false);
}

std::vector<Ref<ZCommodity>> ZCommodity::getNewbieItem() {
    return selectItems(true);
}

ZCommodity* ZCommodity::getCommodityById(int id) {
    // The search runs from the back, so of two items with one id the later in the server's order
    // wins. The pointer is borrowed: keep a `Ref` to hold the item past the next `parseShopInfo`.
    const auto found =
        std::find_if(catalogue().rbegin(), catalogue().rend(), [id](const ZCommodity* item) { return item->id == id; });
    return found == catalogue().rend() ? nullptr : found->get();
}

void ZCommodity::setHasBuy(int id) {
    if (ZCommodity* item = getCommodityById(id)) {
        item->hasBuy = true;
    }
}

} // namespace game
