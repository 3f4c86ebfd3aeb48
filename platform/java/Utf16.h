/// Between the library's UTF-8 and Java's UTF-16. What is not valid in the source becomes U+FFFD.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::uint16_t> toUtf16(std::string_view text);
std::string fromUtf16(std::span<const std::uint16_t> units);

} // namespace engine
