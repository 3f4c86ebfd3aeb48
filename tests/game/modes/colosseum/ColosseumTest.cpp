/*
 * Parses one tournament entry from reply data and checks what comes out of it, then checks how the
 * window words a time span. No window is opened. Both cases build the sample tables first and keep
 * them to the end.
 */
#include "game/modes/colosseum/PvpInfo.h"
#include "game/modes/colosseum/ZColosseumWindow.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PvpInfo, ReadsTheEntryWithTheTournamentsDeckRules) {
    const test::SampleTables tables;
    const auto tournament = make<_tHPVPInfo>();
    tournament->parse(test::json(R"({"PID": 9, "Type": 2, "State": 1, "UserStatus": 1, "LastWinner": 0,
        "Avatar": 1005, "Name": "Nobody", "RewardCard": 12, "BattleCard": [11, 12],
        "SelectCard": [{"CID": 11, "CardID": 1002, "Level": 5}, {"CID": 12, "CardID": 777}]})"));
    EXPECT_TRUE(tournament->isSignedUp());
    EXPECT_EQ(tournament->lastWinner->getUserID(), 0);
    EXPECT_EQ(tournament->lastWinner->getIconID(), 0) << "a tournament without a winner reads no winner";
    // The ids in BattleCard are looked up by CID in SelectCard: 11 gives card 1002, while 12 names
    // card 777, which reads as 0 but keeps its place.
    EXPECT_EQ(tournament->getCardIds(), (std::vector<int>{1002, 0}));
    EXPECT_EQ(tournament->entry->intForKey("RewardCard"), 12);
    EXPECT_EQ(tournament->entry->getLevel(), 60);
    EXPECT_EQ(tournament->entry->getLeader(), 100);
    EXPECT_EQ(tournament->currencyName(), "Gold");

    // Without dealt cards the last deal stays.
    tournament->parse(test::json(R"({"PID": 9, "Type": 2, "BattleCard": []})"));
    EXPECT_EQ(tournament->getCardIds().size(), 2U);
}

TEST(ColosseumWindow, TellsATimeInDays) {
    const test::SampleTables tables;
    EXPECT_EQ(ZColosseumWindow::parseTime("In", 0), "In 0d 00:00:00");
    EXPECT_EQ(ZColosseumWindow::parseTime("In", 2 * 86400 + 3 * 3600 + 4 * 60 + 5), "In 2d 03:04:05");
    // A time already past reads as zero, not as a negative span.
    EXPECT_EQ(ZColosseumWindow::parseTime("In", -5), "In 0d 00:00:00");
}

} // namespace
} // namespace game
