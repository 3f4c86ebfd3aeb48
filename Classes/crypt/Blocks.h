/// Walks a buffer block by block, for the block ciphers.
#pragma once

#include "Classes/data/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zolta {

/// `length` rounded up to whole blocks.
template <typename Block>
constexpr std::int64_t paddedSize(int length) {
    constexpr auto kSize = static_cast<std::int64_t>(sizeof(Block));
    return (length + kSize - 1) / kSize * kSize;
}

/// Lets `change` work on each block of `in` (the last one padded with zeros) and writes the results to `out`.
/// `Block` is an array of words, which are little-endian in both buffers. Returns the number of bytes written.
template <typename Block, typename Change>
int transformBlocks(const unsigned char* in, int inLen, unsigned char* out, Change change) {
    using Word = typename Block::value_type;
    constexpr int kSize = sizeof(Block);
    int done = 0;
    for (; done < inLen; done += kSize) {
        unsigned char bytes[kSize] = {};
        std::copy_n(in + done, std::min(kSize, inLen - done), bytes);
        Block block;
        for (std::size_t i = 0; i < block.size(); ++i) {
            block[i] = loadLittleEndian<Word>(bytes + i * sizeof(Word));
        }
        change(block);
        for (std::size_t i = 0; i < block.size(); ++i) {
            storeLittleEndian(out + done + i * sizeof(Word), block[i]);
        }
    }
    return done;
}

} // namespace zolta
