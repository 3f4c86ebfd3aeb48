#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void openDeck(ZPlayer*) {
    notAvailable("The deck overview");
}

void prepareBattles() {
    notAvailable("The battle controller");
}

} // namespace game::screens
