/*
 * Checks the order in which owned cards and magics are listed, for a menu tag and a tie-break.
 * Tags 0 to 3 sort downwards by attack, HP, leadership and level, and 4 to 7 sort upwards by the
 * same keys.
 */
#include "game/battle/select/ListRules.h"

#include "game/foundation/model/ZUserBag.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ListRules, SortsByTheKeyThenTheTieBreak) {
    const test::SampleTables tables;
    const Ref<ZUserBag> bag = make<ZUserBag>();
    // uid  card  level  attack  HP   leadership
    //  1   3001    0     110    180      3
    //  2   2002    0     110    360      5
    //  3   1003    0     170    640      8
    //  4   1001    7     188    374      3
    //  5   2002    0     110    360      5
    bag->updateCardList(test::json(R"("1,3001,0,0,0,2,2002,0,0,0,3,1003,0,0,0,4,1001,7,0,0,5,2002,0,0,0")"));
    bag->updateMagicList(test::json(R"("1,9401,0,0,2,9101,2,0,3,9501,0,0,4,9101,0,0,5,9102,2,0")"));

    constexpr auto kCards = ZSelType::Cards;
    constexpr auto kMagics = ZSelType::Magics;
    constexpr auto kUid = TieBreak::Uid;
    constexpr auto kRecord = TieBreak::RecordThenUid;
    // Ties follow the direction of the key. By attack downwards, uids 1, 2 and 5 tie at 110: by
    // uid they come as 5, 2, 1, by record as 1, 5, 2, since 3001 is above 2002. Without a key
    // (-1), uids run downwards but records upwards. Magics have no attack, so tag 0 gives them the
    // same order as -1.
    const struct {
        ZSelType type;
        int menuTag;
        TieBreak tieBreak;
        Uids expected;
    } cases[] = {
        {kCards, -1, kUid, {5, 4, 3, 2, 1}},    {kCards, -1, kRecord, {4, 3, 2, 5, 1}},
        {kCards, 0, kUid, {4, 3, 5, 2, 1}},     {kCards, 0, kRecord, {4, 3, 1, 5, 2}},
        {kCards, 4, kUid, {1, 2, 5, 3, 4}},     {kCards, 4, kRecord, {2, 5, 1, 3, 4}},
        {kCards, 1, kUid, {3, 4, 5, 2, 1}},     {kCards, 5, kRecord, {1, 2, 5, 4, 3}},
        {kCards, 2, kUid, {3, 5, 2, 4, 1}},     {kCards, 6, kRecord, {4, 1, 2, 5, 3}},
        {kCards, 3, kUid, {4, 5, 3, 2, 1}},     {kCards, 7, kRecord, {3, 2, 5, 1, 4}},
        {kMagics, -1, kUid, {5, 4, 3, 2, 1}},   {kMagics, -1, kRecord, {2, 4, 5, 1, 3}},
        {kMagics, 3, kUid, {5, 2, 4, 3, 1}},    {kMagics, 7, kRecord, {4, 1, 3, 2, 5}},
        {kMagics, 0, kRecord, {2, 4, 5, 1, 3}},
    };
    // The loop variable must stay a reference, as its address gives the case number in the
    // message.
    for (const auto& test : cases) {
        Uids uids{3, 1, 5, 2, 4};
        sortOwned(uids, *bag, test.type, SortOrder::ofTag(test.menuTag), test.tieBreak);
        EXPECT_EQ(uids, test.expected) << "case " << &test - cases;
    }
}

} // namespace
} // namespace game
