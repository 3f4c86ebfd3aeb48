/*
 * Tests the reward roulette at two levels: RewardWheel alone, advanced by hand with chosen frame
 * times, and the window that showRewardRoll opens, driven by scripted taps.
 */
#include "game/battle/draw/RewardWheel.h"
#include "game/foundation/Screens.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

TEST(RewardWheel, StopsOnTheTargetAfterItsRollingTimeAtAnyFrameRate) {
    // The frame of 2.5 seconds outlasts the whole rolling time of 2, yet one call of advance may
    // still move the wheel by no more than one slot.
    for (const float dt : {1.0F / 60, 1.0F / 15, 2.5F}) {
        for (int target = 0; target < RewardWheel::kSlots; ++target) {
            RewardWheel wheel;
            wheel.start(target, 2);
            int frames = 0;
            // The limit of 600 frames, ten seconds at the shortest frame, turns a wheel that never
            // stops into a failed check instead of a hang.
            for (; wheel.getPhase() != RewardWheel::Phase::Stopped && frames < 600; ++frames) {
                const int before = wheel.getCurrent();
                const int steps = wheel.advance(dt) ? 1 : 0;
                // The position may change only when advance returns true, and the slot after the
                // last is 0.
                ASSERT_EQ(wheel.getCurrent(), (before + steps) % RewardWheel::kSlots);
            }
            EXPECT_EQ(wheel.getPhase(), RewardWheel::Phase::Stopped) << dt << " " << target;
            EXPECT_EQ(wheel.getCurrent(), target) << dt;
            EXPECT_GT(static_cast<float>(frames) * dt, 2) << dt << " " << target;
            // A stopped wheel stays put, however long the next frame.
            EXPECT_FALSE(wheel.advance(10));
        }
    }
}

class RewardRoll : public test::GameTest {
protected:
    /// Eleven pairs and an odd value: more than the ring holds.
    void roll(int target) {
        std::vector<int> pairs{1, 5000, 2, 50, 3004, 1, 3, 20, 9401, 1};
        pairs.resize(23, 1);
        play("include common/login.steps");
        screens::showRewardRoll(pairs, target);
    }
};

TEST_F(RewardRoll, IgnoresTouchesUntilItStopsOnTheServersChoiceAndThenCloses) {
    // Targets count pairs from 0, so 2 is the pair 3004 and 1, shown as "Blaze Tigerx1".
    roll(2);
    play(R"(until ZCardRewardRoll
            tap 20,20
            wait 1
            expect ZCardRewardRoll
            expect played 327.mp3
            until visible m_pRewardName
            expect text m_pNode#2/m_pRewardName "Blaze Tigerx1"
            expect visible m_pNode#2/m_pChoose
            wait 0.5
            shot roulette.png
            until within 1 absent ZCardRewardRoll)");
}

TEST_F(RewardRoll, ATouchClosesItEarlyOnceItHasStopped) {
    roll(0);
    play(R"(until visible m_pNode#0/m_pRewardName
            tap 20,20
            expect absent ZCardRewardRoll)");
}

TEST_F(RewardRoll, ClosesWithoutRollingForATargetOutsideTheRing) {
    // The list does have a sixth pair, 1 and 1, so the target is refused for the ring's sake and
    // not for want of a reward.
    roll(5);
    play(R"(wait 0.5
            expect absent ZCardRewardRoll)");
}

} // namespace
} // namespace game
