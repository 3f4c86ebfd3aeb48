/// Reading and converting numbers that come from outside: every input has a defined result.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {

/// The number at the start of the text, after any blanks; 0 when there is none. Integers stop at the ends of their
/// range, and the locale plays no part.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
double parseDouble(std::string_view text);

/// Truncates towards zero, stopping at the ends of the range; not-a-number gives 0.
template <std::floating_point Real>
constexpr int toInt(Real value) {
    using Limits = std::numeric_limits<int>;
    // NOLINTNEXTLINE(misc-redundant-expression): NaN alone is unequal to itself; std::isnan is constexpr from C++23.
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// For sums and products worked out in 64 bits.
constexpr int toInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// 100 × part / whole, or `whenEmpty` for a whole of 0.
constexpr float percentOf(double part, double whole, float whenEmpty = 0) {
    return whole == 0 ? whenEmpty : static_cast<float>(part * 100 / whole);
}

} // namespace engine
