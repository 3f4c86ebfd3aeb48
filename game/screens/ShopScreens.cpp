/*
 * Opens the shop and passes event data to ZActiveData; the VIP and purchase windows only leave a
 * log line.
 */
#include "game/common/ZActiveData.h"
#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"
#include "game/shop/mall/ZShopMain.h"

namespace game::screens {

void openShop() {
    present<ZShopMain>();
}

void openVip() {
    notAvailable("The VIP window");
}

void readActiveInfo(DataView activeInfo) {
    ZActiveData::getInstance()->ParseInfo(activeInfo);
}

void openPurchases() {
    notAvailable("The purchase window");
}

} // namespace game::screens
