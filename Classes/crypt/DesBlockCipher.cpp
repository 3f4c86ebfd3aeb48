/*
 * Derives sixteen round keys from the key once, then runs every block through the same sixteen
 * Feistel rounds, in either direction. The S-boxes are merged with the round's permutation at
 * compile time, so that a round is eight lookups. All the bit shuffling rests on one numbering:
 * bit 1 of a table is the lowest bit of the word.
 */
#include "Classes/crypt/DesBlockCipher.h"

#include "Classes/crypt/DesTables.h"

#include <bit>
#include <utility>

namespace zolta {
namespace {

constexpr int kHalfKeyBits = 28;
constexpr std::uint64_t kHalfKeyMask = (1U << kHalfKeyBits) - 1;

// Bit i of the result is the source bit that `table[i]` names, counted from 1: an entry of 58 at
// index 0 moves bit 57 to bit 0.
template <std::size_t Size>
constexpr std::uint64_t permute(std::uint64_t bits, const std::uint8_t (&table)[Size]) {
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < Size; ++i) {
        result |= ((bits >> (table[i] - 1)) & 1) << i;
    }
    return result;
}

/// For each S-box and each of its inputs: its output, already moved through the round's permutation.
constexpr auto kPermutedSBoxes = [] {
    std::array<std::array<std::uint32_t, 64>, 8> boxes{};
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        for (unsigned input = 0; input < 64; ++input) {
            const auto bit = [input](int index) { return (input >> index) & 1; };
            // The outer two bits choose the row and the inner four the column, the lowest bit
            // weighing most: input 3 (bits 0 and 1) gives row 2, column 8.
            const std::uint64_t value =
                des::kSBoxes[box][2 * bit(0) + bit(5)][8 * bit(1) + 4 * bit(2) + 2 * bit(3) + bit(4)];
            // Each box's value is moved to its own four bits first, so the eight results never
            // overlap and can be joined with OR.
            boxes[box][input] = static_cast<std::uint32_t>(permute(value << (4 * box), des::kRoundPermutation));
        }
    }
    return boxes;
}();

std::uint32_t roundFunction(std::uint32_t half, std::uint64_t roundKey) {
    std::uint32_t result = 0;
    // Box 1 rotates by 3, which brings bits 3 to 8 into the low six; box 0 rotates by -1, which
    // brings bit 31 in below bit 0.
    for (int box = 0; box < 8; ++box) {
        // The expansion E hands each box its own four bits and one neighbour on either side.
        const std::uint64_t input = std::rotr(half, 4 * box - 1) ^ (roundKey >> (6 * box));
        result |= kPermutedSBoxes[static_cast<std::size_t>(box)][input & 63];
    }
    return result;
}

/// The standard's "left" is towards its first bit, which is our lowest.
std::uint64_t rotateHalfKey(std::uint64_t half, int amount) {
    // `half` must fit in 28 bits. Rotating by 1 takes bit 0 to bit 27, and the mask drops what the
    // left shift pushes higher.
    return ((half >> amount) | (half << (kHalfKeyBits - amount))) & kHalfKeyMask;
}

} // namespace

DesBlockCipher::DesBlockCipher(std::uint64_t key) {
    const std::uint64_t halves = permute(key, des::kPermutedChoice1);
    std::uint64_t c = halves & kHalfKeyMask;
    std::uint64_t d = halves >> kHalfKeyBits;
    for (std::size_t round = 0; round < kRounds; ++round) {
        // The rotations add up from round to round, so the keys must be made in order.
        c = rotateHalfKey(c, des::kKeyRotations[round]);
        d = rotateHalfKey(d, des::kKeyRotations[round]);
        m_roundKeys[round] = permute(c | (d << kHalfKeyBits), des::kPermutedChoice2);
    }
}

std::uint64_t DesBlockCipher::run(std::uint64_t block, bool backwards) const {
    const std::uint64_t permuted = permute(block, des::kInitialPermutation);
    auto left = static_cast<std::uint32_t>(permuted);
    auto right = static_cast<std::uint32_t>(permuted >> 32);
    for (std::size_t round = 0; round < kRounds; ++round) {
        // Decryption differs only in the order of the keys: its first round uses the last one.
        left ^= roundFunction(right, m_roundKeys[backwards ? kRounds - 1 - round : round]);
        std::swap(left, right);
    }
    // `right` goes into the low half, which undoes the swap of the last round. Without that, the
    // reversed keys would not restore the block.
    return permute(right | (std::uint64_t{left} << 32), des::kFinalPermutation);
}

} // namespace zolta
