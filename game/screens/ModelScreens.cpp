/*
 * Logs the level-up and guide calls, and answers guide progress from the stored configuration.
 */
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void showLevelUp(int) {
    notAvailable("The level-up box");
}

void readGuideLog(DataView) {
    notAvailable("The guide");
}

// Any non-zero value stored for the guide passes all of its steps alike.
bool isGuideStepPassed(int guide, int /*step*/) {
    return ZGameConfig::getIntValue(guide) != 0;
}

} // namespace game::screens
