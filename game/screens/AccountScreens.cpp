#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void showAchievementTip(int) {
    notAvailable("The achievement toast");
}

void readAssistData(DataView) {
    notAvailable("The daily assistant");
}

} // namespace game::screens
