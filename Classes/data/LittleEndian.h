/// Reads and writes unsigned words with their lowest byte first, at any alignment.
#pragma once

#include <bit>
#include <concepts>
#include <cstring>

namespace zolta {

static_assert(std::endian::native == std::endian::little, "a big-endian port must swap bytes here");

template <std::unsigned_integral Word>
Word loadLittleEndian(const void* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

template <std::unsigned_integral Word>
void storeLittleEndian(void* bytes, Word word) {
    std::memcpy(bytes, &word, sizeof word);
}

} // namespace zolta
