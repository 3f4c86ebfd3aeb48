/*
 * Checks the numbers behind an animation: the easing factor between two keys, the transform of a
 * pose and the lookup of the key in force at a frame. Spline factors are compared with a slow,
 * independent evaluation of the same curve, the rest with values worked out by hand.
 */
#include "Classes/Zolta-Animation/ZtLayer.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zolta_animation;

namespace {

/// Walks the curve by repeated halving of its control polygon, which shares nothing with the closed form.
double walkCurve(engine::Point first, engine::Point second, double x) {
    std::array<double, 4> xs{0, first.x, second.x, 1};
    std::array<double, 4> ys{0, first.y, second.y, 1};
    const auto half = [](const std::array<double, 4>& p, bool isLeft) {
        // The point of the curve at parameter 0.5, where the left and right halves meet.
        const double middle = (p[0] + 3 * p[1] + 3 * p[2] + p[3]) / 8;
        return isLeft ? std::array{p[0], (p[0] + p[1]) / 2, (p[0] + 2 * p[1] + p[2]) / 4, middle}
                      : std::array{middle, (p[1] + 2 * p[2] + p[3]) / 4, (p[2] + p[3]) / 2, p[3]};
    };
    for (int step = 0; step < 30; ++step) {
        // The x values alone choose the half, and the y values follow the same choice, so after 30
        // steps ys[0] is the height of the curve at x.
        const bool isLeft = x < half(xs, true)[3];
        xs = half(xs, isLeft);
        ys = half(ys, isLeft);
    }
    return ys[0];
}

TEST(Interpolation, FactorsMatchKnownValues) {
    EXPECT_FLOAT_EQ(ZtLinearInterp::Interp()->getFactorWithStart(10, 20, 12.5F), 0.25F);
    EXPECT_NEAR(ZtSplineInterp::interp(0.57F, 0.17F, 0.87F, 0.97F)->getFactorWithStart(10, 20, 16), 0.466, 0.001);
    // These controls are symmetrical about the centre, so half the time gives half the way. The
    // controls (0, 0) and (1, 1) below make a straight line.
    EXPECT_NEAR(ZtSplineInterp::interp("{0.42,0} {0.58,1}")->getFactorWithStart(0, 10, 5), 0.5, 1e-5);
    EXPECT_NEAR(ZtSplineInterp::interp(0, 0, 1, 1)->getFactorWithStart(0, 10, 3), 0.3, 1e-5);
}

TEST(Interpolation, EveryPairOfControlBytesFollowsItsCurve) {
    for (int x1 = 0; x1 < 256; ++x1) {
        for (int x2 = 0; x2 < 256; ++x2) {
            const ZtSplineInterp spline({static_cast<float>(x1) / 255, 0.2F}, {static_cast<float>(x2) / 255, 0.9F});
            for (const float t : {0.0F, 1.0F, 4.0F, 8.0F}) {
                // The controls are read back from the spline, so both sides work from the same
                // stored values.
                ASSERT_NEAR(spline.getFactorWithStart(0, 9, t),
                            walkCurve(spline.getFirstControl(), spline.getSecondControl(), t / 9), 0.01)
                    << x1 << ", " << x2 << " at " << t;
            }
        }
    }
}

TEST(Interpolation, CurvesThatAgreeToThreeDecimalsAreOneObject) {
    // Holding the first spline across the purge keeps its address taken, so the last comparison
    // cannot succeed or fail by reuse of memory.
    const engine::Ref<ZtSplineInterp> spline = ZtSplineInterp::interp(0.25F, 0.1F, 0.25F, 1);
    EXPECT_EQ(ZtSplineInterp::interp(0.2501F, 0.1F, 0.25F, 1), spline);
    EXPECT_NE(ZtSplineInterp::interp(0.251F, 0.1F, 0.25F, 1), spline);
    ZtSplineInterp::Purge();
    EXPECT_NE(ZtSplineInterp::interp(0.25F, 0.1F, 0.25F, 1), spline);
}

TEST(Interpolation, APoseScalesSkewsAndTurnsAboutItsCentre) {
    const ZtPose pose{.center = {10, 0}, .scale = {2, 3}, .skew = {45, 0}, .rot = 90, .trans = {1, 2}, .color = {}};
    // From the centre (1, 1); scaled (2, 3); skewed (5, 3); turned (-3, 5).
    const engine::Point moved = pose.makeTransform().apply(engine::Point{11, 1});
    // Adding the centre (10, 0) and the translation (1, 2) to (-3, 5) gives (8, 7).
    EXPECT_NEAR(moved.x, 8, 1e-4);
    EXPECT_NEAR(moved.y, 7, 1e-4);
}

TEST(Interpolation, TheKeyInForceIsTheLastOneReachedHoweverFarApartKeysAre) {
    for (const int last : {10, 60000}) {
        ZtLayer layer("arm");
        for (const int time : {3, 5, 5, last}) {
            layer.addKey().time = time;
        }
        layer.build();
        EXPECT_EQ(layer.getDuration(), last + 1);
        EXPECT_EQ(layer.getKeyframeAt(2), nullptr);
        EXPECT_EQ(layer.getContentKeyframeAt(2), nullptr);
        // Two keys share frame 5 and the later one, index 2, wins. It holds until the frame before
        // `last`, and the final key holds for whatever frame follows.
        for (const auto& [frame, index] : {std::pair{3, 0}, {4, 0}, {5, 2}, {last - 1, 2}, {last, 3}, {INT_MAX, 3}}) {
            EXPECT_EQ(layer.getKeyframeAt(frame), layer.getKeys()[index]) << frame;
        }
    }
}

} // namespace
