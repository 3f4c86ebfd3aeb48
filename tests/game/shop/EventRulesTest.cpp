/*
 * Checks two event rules on plain data, without a window: how new lines are merged into the money
 * tree's ticker, and which card wins a flip. The ticker is changed in place, so its second merge
 * builds on the first.
 */
#include "game/shop/events/ZActiveTree.h"
#include "game/shop/events/ZActiveTurn.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<int> idsOf(const std::vector<ZActiveTree::ZTreeUserInfo>& ticker) {
    std::vector<int> ids;
    ids.reserve(ticker.size());
    for (const auto& line : ticker) {
        ids.push_back(line.id);
    }
    return ids;
}

TEST(MoneyTreeTicker, KeepsTheFourLatestInOrderOfIdAndNoneTwice) {
    std::vector<ZActiveTree::ZTreeUserInfo> ticker;
    // The entry with id 0 is dropped, and the others are sorted by id.
    ZActiveTree::mergeTicker(ticker, test::json(R"([{"ID": 7, "Name": "Mali", "Reward": 90}, {"ID": 3}, {"ID": 0}])"));
    EXPECT_EQ(idsOf(ticker), (std::vector<int>{3, 7}));
    EXPECT_EQ(ticker[1].userName, "Mali");
    EXPECT_EQ(ticker[1].goldCount, 90);

    // Together the ids are 3, 4, 5, 7, 9, 11 and 12, of which the four highest stay. The second 7
    // does not overwrite the line already there, so its name is still Mali.
    ZActiveTree::mergeTicker(
        ticker, test::json(R"([{"ID": 9}, {"ID": 7, "Name": "Other"}, {"ID": 5}, {"ID": 12}, {"ID": 4}, {"ID": 11}])"));
    EXPECT_EQ(idsOf(ticker), (std::vector<int>{7, 9, 11, 12}));
    EXPECT_EQ(ticker[0].userName, "Mali");
}

TEST(CardFlip, TheFirstCardDealtThreeTimesWins) {
    using Cards = std::array<int, ZActiveTurn::kCards>;
    const struct {
        Cards cards;
        int winner;
    } cases[] = {
        {{5, 2, 2, 5, 2, 5, 2, 2, 2}, 5}, // both reach three; 5 was dealt first
        {{2, 1, 1, 3, 1, 2, 4, 4, 2}, 2}, // 1 reaches three first, but 2 comes first in dealing order
        {{1, 2, 3, 4, 5, 6, 7, 1, 2}, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0}, // missing pairs are no card
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZActiveTurn::winningCard(c.cards), c.winner);
    }
}

} // namespace
} // namespace game
