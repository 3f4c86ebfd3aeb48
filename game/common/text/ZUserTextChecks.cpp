/*
 * Checks typed text directly on its UTF-8 bytes. calcLength adds up display widths that classify
 * derives from lead bytes, while checkChars walks the text by itself and decodes three-byte
 * characters to compare them with the ideograph range. Names must pass width, characters and the
 * bad-word check; free text skips the characters, and passwords are measured in bytes.
 */
#include "game/common/text/ZUserTextChecks.h"

#include "game/foundation/manager/CrossDelegate.h"

namespace game {
namespace {

constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-.0123456789";
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 16;
constexpr char32_t kFirstIdeograph = 0x4E00;
constexpr char32_t kLastIdeograph = 0x9FA5;

struct Character {
    std::size_t bytes;
    int width;
};

// The tests build on each other: 0xE4 is not below 0x80, has bit 0x20 set and bit 0x10 clear, so
// it gives three bytes and width 2.
Character classify(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 1};
    }
    if ((lead & 0x20) == 0) {
        return {2, 2};
    }
    if ((lead & 0x10) == 0) {
        return {3, 2};
    }
    if ((lead & 0x08) == 0) {
        return {4, 1};
    }
    // The length is 1 rather than 0 so that the loop in calcLength moves on.
    return {1, 0};
}

bool isContinuation(unsigned char byte) {
    return (byte & 0x80) != 0;
}

} // namespace

int ZUserTextChecks::calcLength(std::string_view text) {
    int width = 0;
    // Two letters and one ideograph give 1 + 1 + 2 = 4. Only lead bytes are read, so a character
    // cut off at the end counts in full and the loop just stops.
    for (std::size_t at = 0; at < text.size();) {
        const Character character = classify(static_cast<unsigned char>(text[at]));
        width += character.width;
        at += character.bytes;
    }
    return width;
}

bool ZUserTextChecks::isValidChar(unsigned char byte) {
    return byte != 0 && kAllowed.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool ZUserTextChecks::checkChars(std::string_view text, bool allowIdeographs) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Without ideographs, a byte from 0x80 up also lands here and is refused, since the
        // allowed set is plain ASCII.
        if (lead < 0x80 || !allowIdeographs) {
            if (!isValidChar(lead)) {
                return false;
            }
            ++at;
            continue;
        }
        // Both following bytes must exist before they are read below.
        if (at + 2 >= text.size()) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (!isContinuation(second) || !isContinuation(third)) {
            return false;
        }
        // The bytes E4 B8 80 give 0x4000 + 0xE00 + 0 = 0x4E00, the first ideograph accepted.
        const char32_t code = ((lead & 0x0FU) << 12U) | ((second & 0x3FU) << 6U) | (third & 0x3FU);
        if (code < kFirstIdeograph || code > kLastIdeograph) {
            return false;
        }
        at += 3;
    }
    return true;
}

bool ZUserTextChecks::checkUserName(std::string_view text, bool allowIdeographs) {
    return checkUserName(text, allowIdeographs, kMinNameWidth, kMaxNameWidth);
}

bool ZUserTextChecks::checkUserName(std::string_view text, bool allowIdeographs, int min, int max) {
    // Refuses empty text even when the caller's minimum is 0.
    if (text.empty()) {
        return false;
    }
    const int width = calcLength(text);
    // The bad-word check runs last, only on text that has passed the others, and must return true.
    return width >= min && width <= max && checkChars(text, allowIdeographs) && CrossDelegate::CheckBadWord(text);
}

bool ZUserTextChecks::checkUserText(std::string_view text, bool, int min, int max) {
    if (text.empty()) {
        return false;
    }
    const int width = calcLength(text);
    return width >= min && width <= max && CrossDelegate::CheckBadWord(text);
}

bool ZUserTextChecks::checkPassword(std::string_view text) {
    // Bytes equal characters here, because the loop below accepts only single-byte ones.
    if (text.size() < kMinPassword || text.size() > kMaxPassword) {
        return false;
    }
    for (const char byte : text) {
        if (!isValidChar(static_cast<unsigned char>(byte))) {
            return false;
        }
    }
    return true;
}

} // namespace game
