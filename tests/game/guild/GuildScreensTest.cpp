/// Every screen that a guild window opens by id has a window that answers it.

#include "game/guild/GuildScreens.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

TEST(GuildScreens, EachIsAnsweredByItsWindow) {
    for (int index = 0; index <= static_cast<int>(guild::Screen::Caves); ++index) {
        const auto screen = static_cast<guild::Screen>(index);
        EXPECT_TRUE(guild::isAnswered(screen)) << guild::nameOf(screen);
    }
    EXPECT_FALSE(guild::isAnswered(static_cast<guild::Screen>(-1)));
    EXPECT_EQ(guild::nameOf(static_cast<guild::Screen>(99)), "An unknown guild screen");
}

} // namespace
