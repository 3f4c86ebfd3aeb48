/// The real game with the veteran logged in, for tests of what lies below the screens.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/window/ZRootScene.h"
#include "tests/support/PlayFixture.h"

#include <gmock/gmock.h>

namespace test {

class GameTest : public PlayTest {
protected:
    static game::ZGameManager& manager() { return *game::ZGameManager::getInstance(); }

    void passSplash() { play("until sent commands/1019"); }

    /// Past the log-in window, whatever that asks, and with the calls so far forgotten.
    void logIn() {
        passSplash();
        manager().login();
        play("until sent commands/1000\nwait 1\nforget");
        // Over an empty game layer the root scene would go with the last message box.
        if (game::ZWindow* layer = manager().getGameShowLayer(); layer->getChildCount() == 0) {
            layer->addChild(game::build<game::ZWindow>());
        }
    }

    /// The text of the message box on top, which is then answered with OK. Empty when there is none.
    std::string confirmBox() {
        play("wait 0.2");
        const auto* box = dynamic_cast<game::ZMessageBox*>(game::ZWindow::current());
        std::string message = box ? box->getMessage() : "";
        if (box) {
            play("tap ZMessageBox/onOkClick");
        }
        return message;
    }
};

} // namespace test
