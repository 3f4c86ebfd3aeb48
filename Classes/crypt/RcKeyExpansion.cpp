/*
 * Mixes the key words into a table that starts from fixed values, with two running sums carrying
 * each step into the next. The table's length is the caller's choice and affects every entry.
 */
#include "Classes/crypt/RcKeyExpansion.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zolta::rc {
namespace {

constexpr int kMinKeyLength = 8;
constexpr int kMaxKeyLength = 128;
constexpr std::uint32_t kP32 = 0xB7E15163;
constexpr std::uint32_t kQ32 = 0x9E3779B9;

} // namespace

bool expandKey(const unsigned char* key, int keyLen, std::span<std::uint32_t> table) {
    if (!key || keyLen < kMinKeyLength || keyLen > kMaxKeyLength) {
        return false;
    }
    const auto byteCount = static_cast<std::size_t>(keyLen);
    // Rounded up: 10 bytes make 3 words, the last one filled with zeros.
    const std::size_t wordCount = (byteCount + 3) / 4;
    std::array<std::uint32_t, kMaxKeyLength / 4> words{};
    for (std::size_t i = 0; i < byteCount; ++i) {
        words[i / 4] |= std::uint32_t{key[i]} << (8 * (i % 4));
    }
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = kP32 + i * kQ32;
    }

    std::uint32_t a = 0;
    std::uint32_t b = 0;
    // Three passes over the longer list: 44 entries and a 16-byte key take 132 steps, while the 4
    // words go round 33 times.
    for (std::size_t step = 0; step < 3 * std::max(table.size(), wordCount); ++step) {
        std::uint32_t& entry = table[step % table.size()];
        std::uint32_t& word = words[step % wordCount];
        a = entry = rotateLeft(entry + a + b, 3);
        b = word = rotateLeft(word + a + b, a + b);
    }
    // A plain `memset` of a dying array could be optimized away.
    explicit_bzero(words.data(), sizeof words);
    return true;
}

} // namespace zolta::rc
