#include "game/foundation/Screens.h"
#include "tests/support/PlayFixture.h"

namespace game {
namespace {

/// Until the weekly battle menu has its window, its right button is this call.
class Contest : public test::PlayTest {
protected:
    Contest() {
        play("include common/login.steps");
        EXPECT_TRUE(screens::open(screens::Screen::ThreeRealmContest));
    }
};

TEST_F(Contest, ShowsTheSeasonItsOpponentsAndItsFeed) {
    play("include contest/window.steps");
}

} // namespace
} // namespace game
