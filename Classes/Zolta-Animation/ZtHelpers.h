/// Small functions of the animation library.
#pragma once

#include "platform/core/Geometry.h"

#include <string_view>

namespace zolta_animation {

/// What is closer to 0 than this counts as 0.
constexpr double kTolerance = 1e-6;

constexpr double sign(double x) {
    return x > kTolerance ? 1.0 : x < -kTolerance ? -1.0 : 0.0;
}

/// The last `count` characters.
constexpr std::string_view skip_file_prefix(std::string_view text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}

/// Sheet names may come with a path of the machine on which the character was made.
constexpr std::string_view afterLastBackslash(std::string_view name) {
    return name.substr(name.rfind('\\') + 1);
}

/// "x,y"; (0, 0) unless both numbers are there.
engine::Point makePointFromString(std::string_view text);

bool equalsIgnoringCase(std::string_view left, std::string_view right);

} // namespace zolta_animation
