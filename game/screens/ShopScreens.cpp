#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void openShop() {
    notAvailable("The shop");
}

void openVip() {
    notAvailable("The VIP window");
}

void readActiveInfo(DataView) {
    notAvailable("The activities window");
}

void openPurchases() {
    notAvailable("The purchase window");
}

} // namespace game::screens
