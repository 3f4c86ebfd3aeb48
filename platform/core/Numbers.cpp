/*
 * Skips blanks and a plus sign, then lets `std::from_chars` read as far as the text makes a
 * number.
 */
#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view skipToNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` takes a minus but no plus. In "+-5" the plus stays, so the result is 0 and not
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

int parseInt(std::string_view text) {
    return toInt(parseInt64(text));
}

std::int64_t parseInt64(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = skipToNumber(text);
    std::int64_t value = 0;
    // On overflow `value` is left untouched, so the sign picks the end of the range.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

double parseDouble(std::string_view text) {
    text = skipToNumber(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also accepts "inf" and "nan"; both become 0 here.
    return std::isfinite(value) ? value : 0;
}

} // namespace engine
