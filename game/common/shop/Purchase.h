/// Buying an item of the mall's catalogue, and what comes of it.
#pragma once

#include "game/foundation/config/ZCommodity.h"

#include <functional>
#include <vector>

namespace game {

struct ShopBuyResult {
    std::vector<int> items;
    /// The place, among the gifts of the pack, of the one that was won.
    int giftIndex = -1;
    /// Known once `setGiftInfo` has found it.
    ItemCount gift{-1, -1};
    int coin = 0;
    int gold = 0;
    int stone = 0;

    static ShopBuyResult parse(DataView reply);

    /// Does nothing without a pack, or when the index names none of its gifts.
    void setGiftInfo(const ZCommodity* pack, int index);
    void sortResult();
};

/// The gifts of which a purchase of the pack wins one.
std::vector<ItemCount> giftsOf(const ZCommodity& pack);

/// Calls `buy` at once, or for a price in gold when the player agrees and `asker` still lives. Does nothing for an id
/// that is not in the catalogue.
void showMessageBoxBuyItem(Trackable* asker, int id, std::function<void()> buy);
/// What "buy again" does in a window with the result of a purchase.
void buyAgain(Trackable* asker, int id);

} // namespace game
