/*
 * Answers the four battle calls with a log line; BattleScreens.cpp defines the same functions, so
 * a program can link only one of the two.
 */
#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void startBossBattle(DataView) {
    notAvailable("The battle controller");
}

void dismissBattleWindow() {
    notAvailable("The battle controller");
}

void exitBattleWindow() {
    notAvailable("The battle controller");
}

void prepareBattles() {
    notAvailable("The battle controller");
}

} // namespace game::screens
