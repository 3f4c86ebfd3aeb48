#include "platform/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The share of the finger's way that content beyond an end follows.
constexpr float kOverdragShare = 0.35F;
// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 18;
/// Points per second.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25F;

} // namespace

float ScrollAxis::clamp(float offset) const {
    return std::clamp(offset, lowest, highest);
}

float ScrollAxis::drag(float offset, float distance) const {
    if (!bounces) {
        return clamp(offset + distance);
    }
    const float finger = clamp(offset) + (offset - clamp(offset)) / kOverdragShare + distance;
    return clamp(finger) + (finger - clamp(finger)) * kOverdragShare;
}

// Both motions are solved exactly, so the way does not depend on the frame rate.
bool ScrollAxis::coast(float& offset, float& velocity, float dt) const {
    const float end = clamp(offset);
    if (const float beyond = offset - end; beyond != 0) {
        const float decay = std::exp(-kSpring * dt);
        const float push = velocity + kSpring * beyond;
        offset = end + (beyond + push * dt) * decay;
        velocity = (velocity - kSpring * push * dt) * decay;
    } else {
        const float decay = std::exp(-kFriction * dt);
        offset += velocity * (1 - decay) / kFriction;
        velocity *= decay;
    }

    const float beyond = std::abs(offset - clamp(offset));
    const bool rests = (std::abs(velocity) < kRestSpeed && beyond < kRestDistance) || (!bounces && beyond > 0);
    if (rests) {
        offset = clamp(offset);
        velocity = 0;
    }
    return !rests;
}

} // namespace engine
