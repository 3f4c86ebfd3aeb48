/*
 * Each conversion parses the text anew through the functions of Numbers.h.
 */
#include "platform/core/String.h"

#include "platform/core/Numbers.h"

namespace engine {

int String::asInt() const {
    return parseInt(m_text);
}

std::int64_t String::asInt64() const {
    return parseInt64(m_text);
}

unsigned String::asUnsigned() const {
    // "-1" and "4294967295" both give 4294967295.
    return static_cast<unsigned>(parseInt64(m_text));
}

float String::asFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so "1e300" stops at the largest
    // float.
    return static_cast<float>(std::clamp(asDouble(), -kLargest, kLargest));
}

double String::asDouble() const {
    return parseDouble(m_text);
}

bool String::asBool() const {
    return !m_text.empty() && m_text != "0" && m_text != "false";
}

} // namespace engine
