#include "game/common/ZActiveData.h"
#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void openShop() {
    notAvailable("The shop");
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
