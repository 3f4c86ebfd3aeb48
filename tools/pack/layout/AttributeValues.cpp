/*
 * Turns the text of one attribute into a typed value. Numbers, pairs and lengths share one path:
 * the value is cut at commas, each piece becomes a fraction plus an offset, and the narrower
 * readers check how many there are and whether a fraction is allowed. Flags and named sides go
 * through readChoice() and work out their result from the index it returns.
 */
#include "tools/pack/layout/AttributeValues.h"

#include "platform/layout/LayoutProperty.h"
#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

std::vector<Length> readList(const Attribute& attribute) {
    std::vector<Length> lengths;
    for (const std::string& piece : split(attribute.value, ',')) {
        const auto length = evaluate(piece);
        // Both parts count together against the limit, whatever their signs. reject() does not
        // return, so `*length` below is reached only with a value.
        if (!length || std::abs(length->fraction) + std::abs(length->offset) > engine::LayoutProperty::kNumberLimit) {
            reject(attribute, "numbers separated by commas");
        }
        lengths.push_back(*length);
    }
    return lengths;
}

template <typename Value>
std::array<Value, 2> toPair(const std::vector<Value>& values, const Attribute& attribute) {
    if (values.empty() || values.size() > 2) {
        reject(attribute, "one value or \"x,y\"");
    }
    // A single value serves for both: "5" gives {5, 5}.
    return {values.front(), values.back()};
}

} // namespace

void reject(const Attribute& attribute, std::string_view expected) {
    throw Mistake(attribute.place, fmt::format("{}=\"{}\": expected {}", attribute.name, attribute.value, expected));
}

double readNumber(const Attribute& attribute) {
    const auto numbers = readNumbers(attribute);
    if (numbers.size() != 1) {
        reject(attribute, "one number");
    }
    return numbers[0];
}

std::vector<double> readNumbers(const Attribute& attribute) {
    std::vector<double> numbers;
    for (const Length& length : readList(attribute)) {
        if (length.fraction != 0) {
            reject(attribute, "no percentage");
        }
        numbers.push_back(length.offset);
    }
    return numbers;
}

NumberPair readPair(const Attribute& attribute) {
    return toPair(readNumbers(attribute), attribute);
}

LengthPair readLengths(const Attribute& attribute) {
    return toPair(readList(attribute), attribute);
}

bool readFlag(const Attribute& attribute) {
    // The words for true stand at the odd indexes, 1 and 3.
    return readChoice(attribute, {"0", "1", "false", "true"}) % 2 == 1;
}

ColorValue readColor(const Attribute& attribute) {
    // Without a '#' the digits stay empty and fail the length test below.
    std::string digits = attribute.value.starts_with('#') ? attribute.value.substr(1) : "";
    if (digits.size() == 3) {
        // Each digit is doubled, so "#f80" reads as "ff8800".
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if ((digits.size() != 6 && digits.size() != 8) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        reject(attribute, "a colour: #rgb, #rrggbb or #rrggbbaa");
    }
    // Relies on the digit check above, without which std::stoi() could throw. Two digits fit a
    // byte: "80" gives 128.
    const auto byteAt = [&](std::size_t index) {
        return static_cast<std::uint8_t>(std::stoi(digits.substr(index * 2, 2), nullptr, 16));
    };
    // Six digits leave the opacity unset, which a caller can tell apart from a written "ff".
    return {{byteAt(0), byteAt(1), byteAt(2)}, digits.size() == 8 ? std::optional(byteAt(3)) : std::nullopt};
}

NumberPair readAnchor(const Attribute& attribute) {
    // No side name contains a digit, so a single one marks the value as a pair.
    if (attribute.value.find_first_of("0123456789") != std::string::npos) {
        return readPair(attribute);
    }
    // The names run in rows of three from the bottom left. "tr" has index 8, so column 2 and row 2
    // give {1, 1}; "l" has index 3 and gives {0, 0.5}.
    const auto side = static_cast<int>(readChoice(attribute, {"bl", "b", "br", "l", "c", "r", "tl", "t", "tr"}));
    const int column = side % 3;
    const int row = side / 3;
    return {column / 2.0, row / 2.0};
}

std::size_t readChoice(const Attribute& attribute, const std::vector<std::string_view>& choices) {
    const auto choice = std::ranges::find(choices, attribute.value);
    if (choice == choices.end()) {
        reject(attribute, fmt::format("one of {}", fmt::join(choices, ", ")));
    }
    // Callers calculate with this position, so reordering their list changes what a value means.
    return static_cast<std::size_t>(choice - choices.begin());
}

} // namespace pack
