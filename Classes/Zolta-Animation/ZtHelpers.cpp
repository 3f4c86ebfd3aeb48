/*
 * Text helpers for reading character files and comparing names.
 */
#include "Classes/Zolta-Animation/ZtHelpers.h"

#include "platform/files/TextValues.h"

#include <fmt/format.h>

#include <algorithm>

namespace zolta_animation {

// Adds the braces that pointFromString expects: "3,4" is passed on as "{3,4}".
engine::Point makePointFromString(std::string_view text) {
    return engine::pointFromString(fmt::format("{{{}}}", text));
}

// Only A to Z are folded; other bytes must match exactly.
bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    const auto lowered = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lowered, lowered);
}

} // namespace zolta_animation
