/// The game's sheets, tables and root scene with a bare window in place of the city, and no log-in.
#pragma once

#include "game/foundation/tween/ZAnimaCommand.h"
#include "tests/support/GameFixture.h"

namespace test {

class WindowTest : public GameTest {
protected:
    void SetUp() override {
        passSplash();
        play("hold java/login");
        root().dissmisAllWinodw(false);
        manager().getGameShowLayer()->addChild(game::build<game::ZWindow>());
        game::ZAnimaCenter::getInstance()->onEnter();
        game::present<game::ZWindow>()->dismissAllLayers(game::Fade::No);
        play("wait 1");
    }

    static game::ZRootScene& root() { return *game::ZRootScene::current(); }
};

} // namespace test
