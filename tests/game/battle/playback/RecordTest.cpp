/*
 * Checks how the text of one battle record is taken apart and how the pause between two records is
 * chosen. The second underscore-separated field gives the side and the third the type. A Pace is
 * given its earlier interval, flag and phase before each check, because the outcome depends on
 * them as well as on the two types.
 */
#include "game/battle/playback/Pace.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::optional<ZBattleSeq> parse(const std::string& fields) {
    return parse2seq(test::json(R"({"P": ")" + fields + R"("})"));
}

TEST(BattleRecord, TheEnvelopeGivesSideAndType) {
    // The first field is not checked, so 200 digits or a plain x pass, and further fields after
    // the type do no harm.
    for (const std::string& fields :
         std::vector<std::string>{"0_1_18", std::string(200, '9').append("_1_18"), "x_1_18_5"}) {
        const auto seq = parse(fields);
        ASSERT_TRUE(seq) << fields;
        EXPECT_EQ(seq->type, ZSeqType::HeroHp);
        EXPECT_EQ(seq->side, kOpponentSide);
    }
    // Refused are too few fields, an empty type and a type out of range, even one too large for an
    // int.
    for (const char* fields : {"", "18", "0_18", "0_1_", "0_1_37", "0_1_-1", "0_1_99999999999"}) {
        EXPECT_FALSE(parse(fields)) << fields;
    }
}

TEST(BattlePace, TheIntervalFollowsThePairOfRecords) {
    struct Case {
        int current;
        int next;
        Pace before;
        float interval;
        bool proceed;
    };
    // One pair can end differently: 26 then 26 goes from 0.5 to 1.5 in phase 3, and from 1.5 back
    // to 0.5 in phase 4.
    const Case cases[] = {
        {18, 9, {0.1F, true, 0}, 0.5F, true},      {27, 9, {0.2F, false, 0}, 0.2F, false},
        {7, 7, {0.5F, true, 0}, 0.1F, true},       {6, 7, {0.5F, true, 0}, 0.3F, true},
        {5, 6, {0.5F, false, 0}, 0.1F, false},     {7, 3, {0.5F, true, 0}, 0.1F, true},
        {15, 15, {0.5F, true, 2}, 0.45F, true},    {33, 33, {0.5F, true, 2}, 0.5F, true},
        {4, 4, {0.5F, false, 0}, 0.1F, false},     {3, 14, {0.1F, false, 0}, 0.5F, true},
        {3, 26, {0.3F, false, 0}, 0.5F, true},     {3, 35, {0.3F, false, 0}, 0.3F, false},
        {15, 17, {0.45F, false, 0}, 0.45F, false}, {4, 5, {0.5F, true, 0}, 0.1F, true},
        {4, 5, {0.45F, false, 0}, 0.45F, false},   {21, 19, {0.5F, false, 0}, 0.1F, false},
        {21, 19, {0.5F, true, 0}, 0.5F, true},     {26, 26, {0.5F, true, 3}, 1.5F, true},
        {26, 26, {1.5F, true, 4}, 0.5F, true},     {35, 35, {0.5F, true, 3}, 0.5F, true},
        {19, 24, {0.5F, true, 0}, 0.1F, true},
    };
    for (const Case& c : cases) {
        Pace pace = c.before;
        pace.checkInterval(static_cast<ZSeqType>(c.current), static_cast<ZSeqType>(c.next));
        EXPECT_EQ(std::pair(pace.interval, pace.proceed), std::pair(c.interval, c.proceed))
            << c.current << " then " << c.next << " in phase " << c.before.phase;
    }
}

} // namespace
} // namespace game
