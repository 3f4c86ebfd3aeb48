/*
 * Splits dotted text into integers and orders versions by them, number by number, so that 2.10.0
 * is newer than 2.9.0.
 */
#include "Classes/update/TriVersion.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <compare>
#include <utility>

namespace zolta {
namespace {

constexpr std::size_t kCheckedParts = 5;

TriVersion::Order toOrder(std::strong_ordering ordering) {
    if (std::is_eq(ordering)) {
        return TriVersion::Order::Equal;
    }
    return std::is_gt(ordering) ? TriVersion::Order::Newer : TriVersion::Order::Older;
}

} // namespace

bool TriVersion::parse(std::string_view text) {
    std::array<int, kCheckedParts> numbers{};
    std::string_view rest = text;
    for (int& number : numbers) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        if (part.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        number = engine::parseInt(part);
        // The last part has no dot after it, so the step is capped at what is left; 7.2 then reads
        // as 7, 2 and zeros.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    std::copy_n(numbers.begin(), m_parts.size(), m_parts.begin());
    m_text = text;
    return true;
}

TriVersion::Order TriVersion::compare(const TriVersion& other) const {
    return big() != other.big() ? Order::BigDiffers : toOrder(m_parts <=> other.m_parts);
}

TriVersion::Order TriVersion::compareMiddle(const TriVersion& other) const {
    // Big parts are ordered here too, so BigDiffers is not a possible result.
    return toOrder(std::pair(big(), mid()) <=> std::pair(other.big(), other.mid()));
}

} // namespace zolta
