/*
 * Passes battle requests on to the shared ZBattleController; closing or leaving does nothing when
 * it has no battle window.
 */
#include "game/battle/playback/ZBattleController.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/Screens.h"

namespace game::screens {

void prepareBattles() {
    ZBattleController::getInstance();
}

void startBossBattle(DataView reply) {
    ZBattleController::getInstance()->startBattle(reply, true);
}

void dismissBattleWindow() {
    if (ZBattleWindow* window = ZBattleController::getInstance()->getBattleWnd()) {
        // Switched off before the dismissal, so that the setting already holds when the window
        // goes.
        window->setEnableAnimaInOut(false);
        window->dismissRootLayer(true);
    }
}

void exitBattleWindow() {
    if (ZBattleWindow* window = ZBattleController::getInstance()->getBattleWnd()) {
        window->onExit();
    }
}

} // namespace game::screens
