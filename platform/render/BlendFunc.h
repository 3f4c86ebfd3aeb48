/// How a drawn pixel is mixed with the one beneath it.
#pragma once

#include <cstdint>

namespace engine {

// Names the weights for the drawn pixel and the one beneath it, and pairs them into blends that
// compare by value. The order of the factors matters: toGl in GlState.cpp uses a factor's number
// as an index into its table.
enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendStraight{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

} // namespace engine
