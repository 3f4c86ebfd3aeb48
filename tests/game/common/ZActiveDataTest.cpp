/*
 * Checks the two daily feasts and the tree event against a clock set by hand. Each case fixes the
 * time first and then parses its data, with times given as offsets from one noon, so the results
 * do not depend on when the tests run.
 */
#include "game/common/ZActiveData.h"

#include "game/foundation/model/ZGameTime.h"
#include "platform/core/Clock.h"
#include "tests/support/SampleTables.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace game;
using State = ZActiveData::PeachState;

namespace {

constexpr int kHour = 3600;
/// A noon in the server's zone.
constexpr int kNoon = 1709701200;

ZActiveData dataAt(int now, const std::string& info) {
    // Both the local clock and the server time are set before parsing, so that they agree on now.
    Clock::useManualTime(std::chrono::seconds(now));
    ZGameTime::setServerTime(now);
    ZActiveData data;
    data.ParseInfo(test::json(info));
    return data;
}

TEST(ActiveData, TheFeastsAreOpenForAnHourUnlessTaken) {
    constexpr int kNever = -100 * kHour;
    // All times count from noon.
    const struct {
        int now, noonTaken, eveningTaken;
        State state;
        int seconds, noonStatus, eveningStatus;
    } cases[] = {
        {-1, kNever, kNever, State::Waiting, 1, 1, 1},
        {0, -11, kNever, State::Open, kHour, 2, 1},
        {0, -5, kNever, State::Waiting, 6 * kHour, 10, 1},
        {kHour, kNever, kNever, State::Open, 0, 2, 1},
        {kHour + 1, kNever, kNever, State::Waiting, 5 * kHour - 1, 4, 1},
        {7 * kHour, 60, kNever, State::Open, 0, 12, 2},
        {7 * kHour, kNever, 6 * kHour, State::Over, -1, 4, 10},
        {7 * kHour + 1, kNever, kNever, State::Over, -1, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("at {}, taken at {} and {}", c.now, c.noonTaken, c.eveningTaken));
        const auto data = dataAt(kNoon + c.now, fmt::format(R"({{"PeachTime1": {}, "PeachTime2": {}}})",
                                                            kNoon + c.noonTaken, kNoon + c.eveningTaken));
        EXPECT_EQ(data.getPeachTime().state, c.state);
        EXPECT_EQ(data.getPeachTime().seconds, c.seconds);
        EXPECT_EQ(data.peachNoonStatus(), c.noonStatus);
        EXPECT_EQ(data.peachAfterStatus(), c.eveningStatus);
    }
}

TEST(ActiveData, TheTreeCountsItsDaysUpwardsWhileItIsListed) {
    const struct {
        int secondsLeft, level, gold, days;
        bool hasTree;
    } cases[] = {
        {1, 5, 1, 1, true},  {24 * kHour, 6, 1, 1, false},  {24 * kHour + 1, 1, 0, 2, false},
        {0, 1, 1, 0, false}, {-30 * kHour, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        auto data = dataAt(kNoon, fmt::format(R"({{"TreeEnd": {}, "TreeLv": {}, "TreeMaxLv": 5, "TreeGold": {}}})",
                                              kNoon + c.secondsLeft, c.level, c.gold));
        // The end time is known by now, but the count stays 0 until the event list has arrived.
        EXPECT_EQ(data.getTreeRemainDay(), 0);
        data.ParseList(DataView(test::json(R"({"List": [{"AID": 1}, {"AID": 3}]})"))["List"]);
        // Empty data must not wipe what was parsed before.
        data.ParseList({});
        data.ParseInfo({});
        EXPECT_EQ(data.getTreeRemainDay(), c.days);
        EXPECT_EQ(data.HasTree(), c.hasTree);
    }
}

} // namespace
