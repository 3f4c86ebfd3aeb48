/// The scrambling of table and help files. The packer shares this header, so it needs nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

struct ScrambleMasks {
    std::uint8_t first = 0x5A;
    std::uint8_t second = 0xC3;
};

/// Undoes itself: the same call scrambles and descrambles.
inline void scramble(std::span<char> bytes, ScrambleMasks masks = {}) {
    const std::uint8_t pattern[] = {0xFF, masks.first, masks.second};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ pattern[i % 3]);
    }
}

} // namespace game
