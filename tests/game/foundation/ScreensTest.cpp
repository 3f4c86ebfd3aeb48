/// The calls upward: each is answered by the folder that has its screen, and one that none answers only logs.

#include "game/account/AccountScreens.h"
#include "game/battle/BattleScreens.h"
#include "game/foundation/Openers.h"
#include "game/guild/GuildScreens.h"
#include "game/modes/ModeScreens.h"
#include "game/shop/ShopScreens.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using namespace game;

// The names are fetched anew on each call, so the result follows a screen that gains an opener
// during a test.
bool isUnanswered(std::string_view name) {
    const std::vector<std::string_view> names = screens::unanswered();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Goes over whatever is unanswered at the time, so a screen that gains an opener needs no change
// here. For each one left, open must return false and log its name exactly once.
TEST(Screens, ThoseThatNoFolderOpensSayOnceThatTheyAreNotAvailable) {
    std::cout << "Not answered yet:";
    for (const std::string_view name : screens::unanswered()) {
        std::cout << "\n  " << name;
    }
    std::cout << std::endl;

    const std::vector<const screens::Screen*>& all = screens::allScreens();
    for (const screens::Screen* screen : all) {
        if (screen->isAnswered()) {
            continue;
        }
        test::LogCapture log;
        EXPECT_FALSE(screens::open(*screen)) << screen->name();
        EXPECT_EQ(log.count(std::string(screen->name()) + " is not available"), 1) << screen->name();
    }
    // The screens of every feature took their places while the library loaded.
    for (const screens::Screen* screen : {&screens::Strengthening, &screens::Mail, &screens::Temple,
                                          &screens::Fragments, &screens::Guild, &screens::Caves}) {
        EXPECT_NE(std::find(all.begin(), all.end(), screen), all.end()) << screen->name();
    }
}

TEST(Screens, OneThatNoFolderHasLogsOnceAndOpensNothing) {
    // Static, so that the object outlives the test: its name turns up in unanswered() merely
    // because it was constructed.
    static screens::Screen unbuilt{"The unbuilt window"};
    EXPECT_TRUE(isUnanswered("The unbuilt window"));
    test::LogCapture log;
    EXPECT_FALSE(screens::open(unbuilt));
    EXPECT_EQ(log.count("The unbuilt window is not available"), 1);
    // From here on the same screen counts as answered: open returns true and the name leaves the
    // unanswered list.
    const screens::Opener opener(unbuilt, [](screens::Opening) {});
    EXPECT_TRUE(screens::open(unbuilt));
    EXPECT_FALSE(isUnanswered("The unbuilt window"));
}

TEST(Screens, TheLibraryAnswersWhatItsFoldersRegistered) {
    EXPECT_TRUE(screens::Strengthening.isAnswered());
    EXPECT_TRUE(screens::ChapterMap.isAnswered());
    EXPECT_TRUE(screens::Caves.isAnswered());
    EXPECT_TRUE(screens::createMainCity.isAnswered());
    EXPECT_TRUE(screens::prepareBattles.isAnswered());
}

TEST(Hook, GivesAnEmptyResultUntilAnsweredAndThenTheAnswer) {
    // constinit demands that the hook needs no run-time initialisation, so it can be used whatever
    // the order in which other statics are set up.
    static constinit screens::Hook<int(int)> twice{"The doubling"};
    {
        // The block ends this capture before the second one starts, so the message of the
        // unanswered call is kept apart from the later count of 0.
        test::LogCapture log;
        // Unanswered, the hook returns the value-initialised result of its type, which is 0 for
        // int. The argument has no effect until a provider is there.
        EXPECT_EQ(twice(21), 0);
        EXPECT_EQ(log.count("The doubling is not available"), 1);
    }
    const screens::Provider provider(twice, [](int value) { return 2 * value; });
    test::LogCapture log;
    EXPECT_EQ(twice(21), 42);
    EXPECT_TRUE(twice.isAnswered());
    EXPECT_EQ(log.count("not available"), 0);
}

} // namespace
