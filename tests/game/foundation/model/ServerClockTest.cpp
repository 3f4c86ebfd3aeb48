/*
 * Moves a manual device clock and checks what hangs on it: the server time that game code reads,
 * and the countdown texts on labels.
 */
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZServerTimer.h"
#include "platform/core/Clock.h"
#include "platform/text/Label.h"
#include "tests/support/Finger.h"
#include "tests/support/SampleTables.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int kDay = 86400;
constexpr int kHour = 3600;

TEST(ServerClock, RunsWithTheDeviceAndTurnsTheDayAtSeventeenUtc) {
    Clock::useManualTime(500s);
    // One second before 17:00 UTC, which is midnight at UTC+7. Noon plus 30 seconds there is
    // 05:00:30 UTC, on day 100 now and on day 101 once the clock steps over the boundary.
    ZGameTime::setServerTime(100 * kDay + 17 * kHour - 1);
    EXPECT_EQ(ZGameTime::getTodayChinaTime(12, 0, 30), 100 * kDay + 5 * kHour + 30);
    EXPECT_FALSE(ZGameTime::hasReachTime(100 * kDay + 17 * kHour));
    Clock::advance(1s);
    EXPECT_TRUE(ZGameTime::hasReachTime(100 * kDay + 17 * kHour));
    EXPECT_EQ(ZGameTime::getTodayChinaTime(12, 0, 30), 101 * kDay + 5 * kHour + 30);
    EXPECT_EQ(ZGameTime::getTimeInterval(INT_MIN), INT_MIN);
}

TEST(ServerClock, ATimerEndsASecondLateAndReplacesTheOneBefore) {
    const test::SampleTables content;
    test::Stage stage({480, 320});
    Clock::useManualTime(1000s);
    Label* label = stage.add(make<Label>());
    int calls = 0;
    const auto shownAfterStart = [&](int end, ZTimerType type) {
        label->runAction(ZServerTimer::create(end, "in %s", type, [&] { ++calls; }));
        test::runFrames(1);
        return label->getString();
    };
    // The end lies 90060 seconds ahead, 1 d 01:01:00, and the text shows one second more; Clock
    // folds the day into 25 hours.
    EXPECT_EQ(shownAfterStart(1000 + kDay + kHour + 60, ZTimerType::Days), "in 1d 01:01:01");
    EXPECT_EQ(shownAfterStart(1000 + kDay + kHour + 60, ZTimerType::Clock), "in 25:01:01");
    EXPECT_EQ(shownAfterStart(1000, ZTimerType::Clock), "in 00:00:01");
    EXPECT_EQ(calls, 0);

    // By now all three ends have passed, so a single call shows that starting a timer dropped the
    // one before it.
    Clock::advance(std::chrono::seconds(2 * kDay));
    test::runFrames(2);
    EXPECT_EQ(label->getString(), "in 00:00:00");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->getActionCount(), 0);
}

} // namespace
} // namespace game
