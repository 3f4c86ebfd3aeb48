/*
 * Cuts, counts and cleans UTF-8 at the byte level. Cleaning decodes and checks whole characters,
 * while counting and cutting just tell continuation bytes from other bytes and so do not validate.
 * The cutting functions return views into the caller's text, which must outlive them.
 */
#include "platform/text/Utf8.h"

#include <algorithm>

namespace engine::utf8 {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The length of the well-formed character that opens `text`, or 0.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return lead == 0 ? 0 : 1;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < length) {
        return 0;
    }
    // The shift leaves the payload bits of the lead byte: for 0xC3 0xA9 the mask is 0x1F, and 3 <<
    // 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) {
            return 0;
        }
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // Rejects overlong forms: 0xC1 0x81 decodes to 0x41, below the 0x80 that two bytes must reach.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= smallest && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

} // namespace

std::string sanitised(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        result.append(text.substr(0, length));
        // A NUL or ill-formed byte has length 0, yet one byte must go or the loop would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

std::size_t countCharacters(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isContinuation));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        if (!isContinuation(text[end]) && count-- == 0) {
            return text.substr(0, end);
        }
    }
    return text;
}

std::string_view withoutLastCharacter(std::string_view text) {
    const std::size_t count = countCharacters(text);
    return count == 0 ? std::string_view() : firstCharacters(text, count - 1);
}

std::string_view firstBytes(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // The byte at `end` is the first one dropped, so a two-byte character cut at 1 steps back to
    // 0.
    while (end > 0 && isContinuation(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace engine::utf8
