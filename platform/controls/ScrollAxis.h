/// How scrolled content moves along one axis: under the finger, coasting, and springing back from beyond its ends.
#pragma once

namespace engine {

struct ScrollAxis {
    /// The offsets at which the content may rest.
    float lowest = 0;
    float highest = 0;
    bool bounces = true;

    float clamp(float offset) const;

    /// The offset after the finger has moved by `distance`. Beyond an end the content follows reluctantly, or not at
    /// all.
    float drag(float offset, float distance) const;

    /// Moves content that nothing holds on by `dt` seconds. False once it rests.
    bool coast(float& offset, float& velocity, float dt) const;
};

} // namespace engine
