/// The catalogue of the mall, which the server sends.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/config/Items.h"
#include "platform/core/DataView.h"

#include <string>
#include <vector>

namespace game {

/// Counted, so that a row on the screen keeps its item when the catalogue is replaced.
struct ZCommodity : Object {
    static constexpr int kPackType = 11; ///< From this type on, items are offers for newcomers.

    int id = 0;
    int type = 0;
    std::string image;
    std::string name;
    std::string actDesc;
    std::string extraDesc;
    int buyCond = 0;
    int condParam = 0;
    int buyLimit = 0;
    int coinType = 0;
    int price = 0;
    int canDiscount = 0;
    int discount = 0;
    int dropNum = 0;
    int firstDropId = 0;
    int addTime = 0;
    int offTime = 0;
    std::vector<ItemCount> packContents; ///< Of an item of `kPackType`.
    std::vector<int> gift;               ///< Item id, count, item id, count...
    bool hasBuy = false;

    static ZCommodity* create() { return engine::create<ZCommodity>(); }

    /// Replaces the catalogue with the reply's "MallInfo" and applies its "HasBuy". Without the former: nothing.
    static void parseShopInfo(DataView reply);

    /// The ordinary items and the offers for newcomers, each in the server's order.
    static std::vector<Ref<ZCommodity>> getMainItem();
    static std::vector<Ref<ZCommodity>> getNewbieItem();
    static ZCommodity* getCommodityById(int id);
    static void setHasBuy(int id);
};

} // namespace game
