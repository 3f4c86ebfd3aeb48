/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters, each
 * passing through a 24-bit word with the first byte on top. Both functions return the number of
 * bytes written, without adding a closing zero, or -1 for input they refuse. The caller must
 * provide the room.
 */
#include "Classes/data/Base64Codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zolta {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::uint8_t kInvalid = 0xFF;
// The longest input whose text length still fits an `int`: 1610612733 bytes give 2147483644
// characters.
constexpr int kMaxEncodableLength = std::numeric_limits<int>::max() / 4 * 3;

// The padding sign is not in the alphabet, so it counts as invalid wherever it is looked up.
constexpr auto kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return values;
}();

} // namespace

int encodeBase64(void* destination, const void* source, int length) {
    if (!destination || !source || length <= 0 || length > kMaxEncodableLength) {
        return -1;
    }
    const auto* in = static_cast<const unsigned char*>(source);
    auto* out = static_cast<char*>(destination);
    int written = 0;
    for (int start = 0; start < length; start += 3) {
        const int byteCount = std::min(3, length - start);
        std::uint32_t group = 0;
        for (int i = 0; i < byteCount; ++i) {
            group |= std::uint32_t{in[start + i]} << (16 - 8 * i);
        }
        for (int i = 0; i < 4; ++i) {
            // n bytes fill n + 1 characters, and padding the rest: the single byte 77 becomes
            // "TQ==".
            out[written++] = i <= byteCount ? kAlphabet[(group >> (18 - 6 * i)) & 63] : kPadding;
        }
    }
    return written;
}

int decodeBase64(void* destination, const void* source, int length) {
    // Empty input passes even with null pointers and gives 0, whereas the encoder refuses it.
    if (length < 0 || length % 4 != 0 || (length > 0 && (!destination || !source))) {
        return -1;
    }
    auto* out = static_cast<unsigned char*>(destination);
    int written = 0;
    for (int start = 0; start < length; start += 4) {
        const auto* in = static_cast<const unsigned char*>(source) + start;
        // Judged for each group by its last two characters. In "TQ=Q" the last is no padding, so
        // all four are looked up and the '=' is refused.
        const int byteCount = in[3] != kPadding ? 3 : in[2] != kPadding ? 2 : 1;
        std::uint32_t group = 0;
        for (int i = 0; i <= byteCount; ++i) {
            // Earlier groups are already in the destination when this fails.
            if (kValues[in[i]] == kInvalid) {
                return -1;
            }
            group |= std::uint32_t{kValues[in[i]]} << (18 - 6 * i);
        }
        for (int i = 0; i < byteCount; ++i) {
            // The cast keeps the low eight bits. Bits left over in the last character are dropped,
            // so "TR==" also gives 77.
            out[written++] = static_cast<unsigned char>(group >> (16 - 8 * i));
        }
    }
    return written;
}

} // namespace zolta
