/// Every screen that a guild window opens has a window that answers it.

#include "game/guild/GuildScreens.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace game;

TEST(GuildScreens, EachIsAnsweredByItsWindow) {
    const std::reference_wrapper<const screens::Screen> guild[] = {
        screens::Guild,          screens::GuildLeague,    screens::GuildBattle, screens::GuildRankings,
        screens::LeagueRankings, screens::PlayerRankings, screens::GuildHall,   screens::GuildShop,
        screens::Guardians,      screens::Caves,
    };
    for (const screens::Screen& screen : guild) {
        EXPECT_TRUE(screen.isAnswered()) << screen.name();
    }
}

} // namespace
