/*
 * Shows numbers as decimal digits on a label, or spells them digit by digit in Chinese numerals.
 */
#include "game/foundation/text/Numerals.h"

#include "platform/text/Label.h"

#include <array>
#include <string_view>

namespace game {

void showNumber(engine::Label& label, std::int64_t number) {
    label.setString(std::to_string(number));
}

std::string tochinese(std::int64_t number) {
    constexpr std::array<std::string_view, 10> kDigits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    constexpr std::array<std::string_view, 9> kUnits{"", "十", "百", "千", "万", "十", "百", "千", "亿"};
    constexpr std::int64_t kLimit = 1'000'000'000;
    if (number == 0) {
        return std::string(kDigits[0]);
    }
    // kUnits has nine places, one per digit. The test also excludes the lowest 64-bit value, which
    // could not be negated below.
    if (number >= kLimit || number <= -kLimit) {
        return {};
    }
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string numerals = number < 0 ? "负" : "";
    // Trailing zeros are left out and a run of inner zeros gives one 零: 120 becomes 一百二十, and 1005
    // becomes 一千零五. The first digit is not 0, so digits[i - 1] exists whenever it is read.
    for (std::size_t i = 0; i <= digits.find_last_not_of('0'); ++i) {
        if (digits[i] != '0') {
            numerals.append(kDigits[digits[i] - '0']).append(kUnits[digits.size() - 1 - i]);
        } else if (digits[i - 1] != '0') {
            numerals += kDigits[0];
        }
    }
    return numerals;
}

} // namespace game
