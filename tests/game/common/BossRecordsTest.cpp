/*
 * Checks the order of boss rewards and the reading of one ranking row from JSON, including rows
 * whose reward list is short, too long or no list at all.
 */
#include "game/common/boss/ZMonsterRankCell.h"
#include "game/common/boss/ZMonsterRewardWnd.h"
#include "tests/support/SampleTables.h"

#include <algorithm>

using namespace game;

namespace {

TEST(BossRewards, NotYetReceivedComeFirstAndEachGroupByItsThreshold) {
    std::vector<RewardItem> items{
        {.ItemType = 100, .Got = true},   {.ItemType = 300, .Got = false}, {.ItemType = 200, .Got = true},
        {.ItemType = 1000, .Got = false}, {.ItemType = 50, .Got = true},
    };
    std::sort(items.begin(), items.end(), SortReward);
    std::vector<int> order(items.size());
    std::transform(items.begin(), items.end(), order.begin(), [](const RewardItem& item) { return item.ItemType; });
    EXPECT_EQ(order, (std::vector<int>{300, 1000, 50, 100, 200}));
    // std::sort needs a strict ordering, so an item must not come before itself, even when all its
    // fields are equal.
    EXPECT_FALSE(SortReward(items[0], items[0]));
}

TEST(BossRanking, ARowHoldsTwoRewardPairsAndReadsMissingOnesAsZero) {
    struct Case {
        const char* list;
        std::array<int, 2> ids;
        std::array<int, 2> counts;
    };
    // Ids and counts alternate in the list: [501, 3, 2, 40] gives ids 501 and 2 with counts 3 and
    // 40. A third pair is ignored, and an id without a count keeps a count of 0.
    const Case cases[] = {
        {"[501, 3]", {501, 0}, {3, 0}},
        {"[501, 3, 2, 40]", {501, 2}, {3, 40}},
        {"[501, 3, 2, 40, 9, 9]", {501, 2}, {3, 40}},
        {"[501]", {501, 0}, {0, 0}},
        {"\"none\"", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const MonsterRankInfo row =
            MonsterRankInfo::parse(test::json(std::string(R"({"Name": "Malee", "Rank": 0, "RList": )") + c.list + "}"));
        EXPECT_EQ(row.rewardIds, c.ids) << c.list;
        EXPECT_EQ(row.rewardCounts, c.counts) << c.list;
        EXPECT_EQ(row.name, "Malee");
    }
}

} // namespace
