/// Colours of four floats, nominally from 0 to 1. Nothing here clamps.
#pragma once

#include "platform/core/Color.h"

namespace zolta_animation {

struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color4F&) const = default;
};

constexpr Color4F color4Add(Color4F x, Color4F y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

constexpr Color4F color4Mult(Color4F x, Color4F y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

constexpr Color4F color4Scale(Color4F x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}

constexpr Color4F color4Lerp(Color4F x, Color4F y, float t) {
    return color4Add(color4Scale(x, 1 - t), color4Scale(y, t));
}

constexpr Color4F fromBytes(engine::Rgba color) {
    return color4Scale({static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
                        static_cast<float>(color.a)},
                       1.0F / 255);
}

/// Truncates and keeps the low eight bits, so a channel that a curve has carried past 1 wraps around.
constexpr engine::Rgba toBytes(Color4F color) {
    const auto toByte = [](float channel) {
        constexpr float kLimit = 1e9F;
        const float scaled = channel * 255;
        return static_cast<std::uint8_t>(scaled > -kLimit && scaled < kLimit ? static_cast<int>(scaled) : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

} // namespace zolta_animation
