/*
 * Drives parseInfo with flat JSON number lists and looks at the result through getList and find.
 * Sample tables are set up first in both tests, because the expected order depends on the races of
 * magics. The helper reduces a parsed list to its ids, so the order tests compare plain vectors.
 */
#include "game/common/exchange/ZExchange.h"

#include "tests/support/SampleTables.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace game;

namespace {

std::vector<int> idsAfter(const std::string& list) {
    ZExchange exchange;
    exchange.parseInfo(test::json(list));
    std::vector<int> ids;
    for (const auto& item : exchange.getList()) {
        ids.push_back(item.id);
    }
    return ids;
}

} // namespace

TEST(TempleExchangeList, ReadsWholeTriplesAndForgetsTheOldList) {
    const test::SampleTables tables;
    ZExchange exchange;
    // Seven numbers make two entries, 1004 and 45. The 7 left over starts no entry, so find(7) is
    // null.
    exchange.parseInfo(test::json("[1004, 21, 30, 45, 22, 5, 7]"));
    ASSERT_EQ(exchange.getList().size(), 2U);
    ASSERT_NE(exchange.find(1004), nullptr);
    EXPECT_EQ(exchange.find(1004)->stoneType, 21);
    EXPECT_EQ(exchange.find(1004)->stonesNeeded, 30);
    EXPECT_EQ(exchange.find(7), nullptr);

    exchange.parseInfo(test::json("null"));
    EXPECT_TRUE(exchange.getList().empty());
    EXPECT_EQ(exchange.find(1004), nullptr);
}

TEST(TempleExchangeList, OrdersMagicsOfAFamilyByRaceAndAllElseById) {
    const test::SampleTables tables;
    // 9401 is of race 2 and 9402 of race 1; 9105 and 9250 have no magic, and fragments lie beyond every magic.
    EXPECT_EQ(idsAfter("[9401, 21, 10, 1004, 21, 10, 9402, 21, 90, 45, 22, 1]"),
              (std::vector<int>{45, 1004, 9402, 9401}));
    // The needed counts 50, 50 and 10 do not influence the order.
    EXPECT_EQ(idsAfter("[9307, 21, 50, 9101, 21, 50, 9102, 21, 10]"), (std::vector<int>{9101, 9102, 9307}));

    // Any order of the same entries gives the same list: the test is a true order.
    std::vector<int> ids = {9105, 9250, 10150, 9402, 9401, 9120};
    // next_permutation visits all 720 orders of the six ids only when it starts from the ascending
    // one.
    std::sort(ids.begin(), ids.end());
    std::vector<int> first;
    do {
        std::string list = "[";
        for (const int id : ids) {
            list += std::to_string(id) + ", 21, 10, ";
        }
        // Drops the last comma and blank, which would spoil the JSON.
        list.resize(list.size() - 2);
        const std::vector<int> sorted = idsAfter(list + "]");
        if (first.empty()) {
            first = sorted;
        }
        ASSERT_EQ(sorted, first);
    } while (std::next_permutation(ids.begin(), ids.end()));
    EXPECT_EQ(first, (std::vector<int>{9105, 9120, 9250, 9402, 9401, 10150}));
}
