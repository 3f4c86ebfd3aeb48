/// Geometry as data files write it. A text that is not of the stated form reads as all zeros.
#pragma once

#include "platform/core/Geometry.h"

#include <string_view>

namespace engine {

/// "{x,y}"
Point pointFromString(std::string_view text);
/// "{width,height}"
Size sizeFromString(std::string_view text);
/// "{{x,y},{width,height}}"
Rect rectFromString(std::string_view text);

/// The text without white space at its ends.
std::string_view trimmed(std::string_view text);

} // namespace engine
