/// The key expansion and the rotations that RC5 and RC6 share.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

namespace zolta::rc {

/// Both rotate by the low five bits of `amount`.
constexpr std::uint32_t rotateLeft(std::uint32_t word, std::uint32_t amount) {
    return std::rotl(word, static_cast<int>(amount & 31));
}
constexpr std::uint32_t rotateRight(std::uint32_t word, std::uint32_t amount) {
    return std::rotr(word, static_cast<int>(amount & 31));
}

/// Fills `table` from a key of 8 to 128 bytes. Any other key gives false and leaves the table alone.
bool expandKey(const unsigned char* key, int keyLen, std::span<std::uint32_t> table);

} // namespace zolta::rc
