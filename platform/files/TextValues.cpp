/*
 * Reads geometry by walking the text along a form string, in which "#" stands for a number and
 * other characters must match. Blanks before each item are skipped.
 */
#include "platform/files/TextValues.h"

#include "platform/core/Numbers.h"

#include <array>

namespace engine {
namespace {

/// `form` is the expected punctuation, with "#" where a number stands.
std::array<float, 4> readNumbers(std::string_view text, std::string_view form) {
    std::array<float, 4> numbers{};
    std::size_t count = 0;
    for (const char expected : form) {
        text = trimmed(text);
        if (expected == '#') {
            // A number runs up to the next brace or comma: in "{1, 2}" the pieces are "1" and "2".
            const std::string_view digits = text.substr(0, text.find_first_of("{},"));
            const double number = parseDouble(digits);
            // The test is false for NaN, infinity and values beyond float, such as 1e39, which
            // become 0; converting such a large value would be undefined.
            numbers.at(count++) =
                std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
            text.remove_prefix(digits.size());
        } else if (text.starts_with(expected)) {
            text.remove_prefix(1);
        } else {
            // Numbers already read are dropped too: "{5}" lacks the comma and gives zeros, not 5.
            return {};
        }
    }
    return numbers;
}

} // namespace

Point pointFromString(std::string_view text) {
    const auto numbers = readNumbers(text, "{#,#}");
    return {numbers[0], numbers[1]};
}

Size sizeFromString(std::string_view text) {
    const Point extent = pointFromString(text);
    return {extent.x, extent.y};
}

Rect rectFromString(std::string_view text) {
    const auto numbers = readNumbers(text, "{{#,#},{#,#}}");
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, so `min` removes everything; below, npos +
    // 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace engine
