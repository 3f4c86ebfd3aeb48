#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void showLevelUp(int) {
    notAvailable("The level-up box");
}

void readGuideLog(DataView) {
    notAvailable("The guide");
}

} // namespace game::screens
