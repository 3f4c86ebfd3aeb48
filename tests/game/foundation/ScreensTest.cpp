/// The calls upward: each is answered by the folder that has its screen, and one that none answers only logs.

#include "game/foundation/Openers.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using namespace game;

bool isUnanswered(std::string_view name) {
    const std::vector<std::string_view> names = screens::unanswered();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Screens, ThoseThatNoFolderOpensSayOnceThatTheyAreNotAvailable) {
    std::cout << "Not answered yet:";
    for (const std::string_view name : screens::unanswered()) {
        std::cout << "\n  " << name;
    }
    std::cout << std::endl;

    // Every screen there is, whichever section came last: the ids run on until one that has no name.
    int count = 0;
    for (; screens::nameOf(static_cast<screens::Screen>(count)) != "An unknown screen"; ++count) {
        const auto screen = static_cast<screens::Screen>(count);
        const std::string_view name = screens::nameOf(screen);
        if (!isUnanswered(name)) {
            continue;
        }
        test::LogCapture log;
        EXPECT_FALSE(screens::open(screen)) << name;
        EXPECT_EQ(log.count(std::string(name) + " is not available"), 1) << name;
    }
    EXPECT_GT(count, static_cast<int>(screens::Screen::Guild));
}

TEST(Screens, TheLibraryAnswersWhatItsFoldersRegistered) {
    EXPECT_FALSE(isUnanswered(screens::nameOf(screens::Screen::Strengthening)));
    EXPECT_FALSE(isUnanswered(screens::nameOf(screens::Screen::ChapterMap)));
    EXPECT_TRUE(screens::createMainCity.isAnswered());
    EXPECT_TRUE(screens::prepareBattles.isAnswered());
    EXPECT_EQ(screens::nameOf(static_cast<screens::Screen>(-1)), "An unknown screen");
}

TEST(Hook, GivesAnEmptyResultUntilAnsweredAndThenTheAnswer) {
    static constinit screens::Hook<int(int)> twice{"The doubling"};
    {
        test::LogCapture log;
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
