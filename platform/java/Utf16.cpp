/*
 * Converts between UTF-8 and UTF-16 by way of single code points. toUtf16() takes them off the
 * front of the text with takeCodePoint(), and fromUtf16() joins surrogate pairs and writes each
 * code point with appendUtf8(). Malformed input never stops a conversion; it yields replacement
 * characters.
 */
#include "platform/java/Utf16.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The smallest code point that needs 1, 2 and 3 continuation bytes.
constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};

bool isSurrogate(char32_t code) {
    return code >= kFirstHighSurrogate && code <= kLastSurrogate;
}

// Needs a text that is not empty, and removes at least one byte, which is what ends the loop in
// toUtf16().
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 has two. A single one marks a continuation byte,
    // which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    // Keeps the payload bits of the lead: C3 A9 starts with 3, and the loop makes it 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text: C3 41 gives a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Also refuses spellings longer than needed: C0 80 decodes to 0, below the 0x80 that two bytes
    // require.
    return code < kSmallest[length - 2] || code > kLastCodePoint || isSurrogate(code) ? kReplacement : code;
}

void appendUtf8(std::string& text, char32_t code) {
    int continuations = 0;
    for (const char32_t smallest : kSmallest) {
        // U+20AC reaches 0x80 and 0x800 but not 0x10000, so it gets two continuation bytes: E2 82
        // AC.
        continuations += code >= smallest ? 1 : 0;
    }
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadBits[continuations] | (code >> (6 * continuations)));
    for (int i = continuations - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
}

} // namespace

std::vector<std::uint16_t> toUtf16(std::string_view text) {
    std::vector<std::uint16_t> units;
    // Enough for any input, as no byte yields more than one unit.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (code < 0x10000) {
            units.push_back(static_cast<std::uint16_t>(code));
        } else {
            // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200.
            units.push_back(static_cast<std::uint16_t>(kFirstHighSurrogate + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<std::uint16_t>(kFirstLowSurrogate + (code & 0x3FF)));
        }
    }
    return units;
}

std::string fromUtf16(std::span<const std::uint16_t> units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (isSurrogate(code)) {
            const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
            if (code < kFirstLowSurrogate && next >= kFirstLowSurrogate && next <= kLastSurrogate) {
                code = 0x10000 + ((code - kFirstHighSurrogate) << 10) + (next - kFirstLowSurrogate);
                ++i;
            } else {
                // Only this unit is replaced; the next one is examined on its own.
                code = kReplacement;
            }
        }
        appendUtf8(text, code);
    }
    return text;
}

} // namespace engine
