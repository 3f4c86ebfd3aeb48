/*
 * Logs in, opens the contest screen by a direct call and leaves the expectations to a step script
 * for each test. Steps handed to open() run after the login and before the screen opens, so a
 * reply set there already answers the page's first request.
 */
#include "game/foundation/Screens.h"
#include "tests/support/PlayFixture.h"

#include <string>

namespace game {
namespace {

/// Until the weekly battle menu has its window, its right button is this call.
class Contest : public test::PlayTest {
protected:
    /// `steps` go first, such as the replies to the page.
    void open(const std::string& steps = {}) {
        // The line break ends the include, so that the extra steps start on a line of their own.
        play("include common/login.steps\n" + steps);
        EXPECT_TRUE(screens::open(screens::Screen::ThreeRealmContest));
    }
};

TEST_F(Contest, ShowsTheSeasonItsOpponentsAndItsFeed) {
    open();
    play("include contest/window.steps");
}

TEST_F(Contest, FightsWinLoseAndRunOut) {
    open();
    play("include contest/fights.steps");
}

TEST_F(Contest, RerollsAndChoosesBlessings) {
    open();
    play("include contest/buffs.steps");
}

TEST_F(Contest, NoBlessingOnceEveryRerollIsUsed) {
    // The shared contest data is taken whole and only Buff is replaced, with Num at 3.
    open(R"(reply 3101 {"ACTION_COM": 0, "WPInfo": {"$include": "shared/contest", "Buff": {"Num": 3}}})");
    play("include contest/buffs-used.steps");
}

TEST_F(Contest, NewOpponentsReplaceTheOldCells) {
    open();
    play("include contest/opponents.steps");
}

TEST_F(Contest, ShowsTheTopThreeBetweenSeasons) {
    open(
        R"(reply 3101 always {"ACTION_COM": 0, "WPInfo": {"$include": "shared/contest", "Status": 2, "Time": "$now+6"}})");
    play("include contest/podium.steps");
}

TEST_F(Contest, AvengesAndWatchesLostBattles) {
    open();
    play("include contest/revenge.steps");
}

TEST_F(Contest, ListsTheStreakRewards) {
    open();
    play("include contest/streak.steps");
}

} // namespace
} // namespace game
