/*
 * Checks the ghost mode's lookups and its reply parser without opening a window. The lookups take
 * a plain number and must answer for one outside their tables too, with an empty text or with
 * white. The parser writes into a record that the caller owns.
 */
#include "game/modes/ghost/ZGhostMeetWindow.h"
#include "tests/support/SampleTables.h"

using namespace game;

namespace {

class GhostRecords : public testing::Test {
protected:
    const test::SampleTables m_tables;
};

TEST_F(GhostRecords, TypesAndStarsOutsideTheirTablesShowNothingInWhite) {
    constexpr Color kWhite{255, 255, 255};
    EXPECT_EQ(ghost::typeText(1), "Soldier");
    EXPECT_EQ(ghost::typeText(3), "Chief");
    EXPECT_EQ(ghost::typeColor(2), (Color{16, 195, 239}));
    EXPECT_EQ(ghost::typeColor(6), (Color{254, 174, 2}));
    // Type 6 has a colour but no text, so it stands in this list and not in the one for white.
    for (const int type : {-1, 0, 4, 6, 7, 1000}) {
        EXPECT_EQ(ghost::typeText(type), "") << type;
    }
    for (const int type : {-1, 0, 7, 1000}) {
        EXPECT_EQ(ghost::typeColor(type), kWhite) << type;
    }
    EXPECT_EQ(ghost::starText(5), "Arrest it for a 3★ to 5★ reward");
    for (const int index : {-1, 0, 6, 12, 13}) {
        EXPECT_EQ(ghost::starText(index), "") << index;
    }
}

TEST_F(GhostRecords, AGhostHasThreeCardsWhateverTheReplyHolds) {
    struct Case {
        const char* cards;
        std::array<int, 3> read;
    };
    const Case cases[] = {
        {"[2003, 2001, 2004]", {2003, 2001, 2004}},
        {"[2003]", {2003, 0, 0}},
        {"[1, 2, 3, 4, 5]", {1, 2, 3}},
        {"7", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ZGhostMeetWindow::_tGhostInfo ghost;
        // Filled with nines so that a place which the parser leaves untouched shows up as 9, not
        // as a 0 that looks right.
        ghost.cards = {9, 9, 9};
        ZGhostMeetWindow::ParseGhost(
            ghost,
            test::json(std::string(R"({"TID": 31, "BattleInfo": {"Name": "Krasue", "Card": )") + c.cards + "}}"));
        EXPECT_EQ(ghost.cards, c.read) << c.cards;
        EXPECT_EQ(ghost.thiefId, 31);
        EXPECT_EQ(ghost.name, "Krasue");
        // The reply has no status, which reads as 0.
        EXPECT_EQ(ghost.status, 0);
    }
}

} // namespace
