/// The constants of the binary character file, which docs/characters.md lays out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zolta_animation::chr {

constexpr std::string_view kMagic = "CHR";

/// The newest version without reserved bytes, and the one that the packer writes.
constexpr std::uint8_t kPlainVersion = 4;

constexpr bool hasNarrowTimes(int version) {
    return version == 2 || version == 3;
}

constexpr bool hasFloatSplines(int version) {
    return version == 2;
}

/// Between a key's colour and its event.
constexpr std::size_t getReservedBytes(int version) {
    return version > 5 ? 5 : version > 4 ? 4 : 0;
}

enum class InterpMode : std::uint8_t { Hold, Linear, OneSpline, SplinePerChannel };

} // namespace zolta_animation::chr
