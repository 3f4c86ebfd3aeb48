/// Numbers as texts.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Label;
}

namespace game {

/// In decimal digits.
inline std::string num2cn(int number) {
    return std::to_string(number);
}

/// In Chinese numerals; empty for a number of more than nine digits.
std::string tochinese(std::int64_t number);

/// The label shows the number in decimal digits, as counts, prices and levels are shown.
void showNumber(engine::Label& label, std::int64_t number);

} // namespace game
