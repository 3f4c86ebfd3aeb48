/*
 * Computes the pose of a layer between two keys and turns a pose into a matrix. getPoseAt starts
 * from the key's own pose and moves each channel that has an interpolator towards the target key,
 * which must still be alive.
 */
#include "Classes/Zolta-Animation/ZtKeyframe.h"

namespace zolta_animation {
namespace {

using engine::Affine;
using engine::blend;
using engine::toRadians;

float blend(float from, float to, float share) {
    return from * (1 - share) + to * share;
}

Color4F blend(Color4F from, Color4F to, float share) {
    return color4Lerp(from, to, share);
}

} // namespace

// A point meets these steps from last to first: pivot to the origin, scale, skew, rotation, then
// the move back plus trans. A pivot at (10, 0) with trans (5, 0) therefore always lands on (15,
// 0).
Affine ZtPose::makeTransform() const {
    const Affine placed = Affine{}.translated(trans.x + center.x, trans.y + center.y).rotated(toRadians(rot));
    const Affine skewed{.b = std::tan(toRadians(skew.y)), .c = std::tan(toRadians(skew.x))};
    return skewed.then(placed).scaled(scale.x, scale.y).translated(-center.x, -center.y);
}

ZtPose ZtInterpHolder::getPoseAt(float t, const ZtKeyframe& key) const {
    ZtPose pose = key.pose;
    // Without a target the key holds its pose. Equal times would make the interpolator divide by
    // zero.
    if (!m_target || m_target->time == key.time) {
        return pose;
    }
    // Most keys have one interpolator for all channels, and a spline is costly to solve.
    const ZtInterp* solved = nullptr;
    float factor = 0;
    const auto advance = [&](ZtChannel channel, auto ZtPose::*value) {
        if (const ZtInterp* interp = getInterp(channel)) {
            // Solves again only when the interpolator differs from that of the last channel that
            // had one. With a factor of 0.25, a rot from 0 to 90 gives 22.5.
            if (std::exchange(solved, interp) != interp) {
                factor = interp->getFactorWithStart(key.time, m_target->time, t);
            }
            pose.*value = blend(pose.*value, m_target->pose.*value, factor);
        }
    };
    advance(ZtChannel::Center, &ZtPose::center);
    advance(ZtChannel::Scale, &ZtPose::scale);
    advance(ZtChannel::Skew, &ZtPose::skew);
    advance(ZtChannel::Rot, &ZtPose::rot);
    advance(ZtChannel::Trans, &ZtPose::trans);
    advance(ZtChannel::Color, &ZtPose::color);
    return pose;
}

} // namespace zolta_animation
