/// The kinds of value that layout attributes hold. Each reader throws a Mistake that says what it expected.
#pragma once

#include "tools/pack/layout/Expression.h"

#include <array>
#include <cstdint>

namespace pack {

using NumberPair = std::array<double, 2>;
using LengthPair = std::array<Length, 2>;

struct ColorValue {
    std::array<std::uint8_t, 3> rgb{};
    std::optional<std::uint8_t> opacity{};
};

[[noreturn]] void reject(const Attribute& attribute, std::string_view expected);

double readNumber(const Attribute& attribute);
std::vector<double> readNumbers(const Attribute& attribute);
NumberPair readPair(const Attribute& attribute);
LengthPair readLengths(const Attribute& attribute);
bool readFlag(const Attribute& attribute);
ColorValue readColor(const Attribute& attribute);
/// A side such as "tl", or a pair of fractions.
NumberPair readAnchor(const Attribute& attribute);
/// The index of the value among `choices`.
std::size_t readChoice(const Attribute& attribute, const std::vector<std::string_view>& choices);

} // namespace pack
