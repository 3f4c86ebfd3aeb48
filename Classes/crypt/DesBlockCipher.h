/// The DES block function under one key, in the bit order of our stored files.
#pragma once

#include <array>
#include <cstdint>

namespace zolta {

/// This is not standard DES: the bits of each byte, and of each S-box value, are taken lowest first. Keys and blocks
/// are their 8 bytes read as little-endian words, which makes bit n of the standard's tables the bit of value 2^(n-1).
class DesBlockCipher {
public:
    explicit DesBlockCipher(std::uint64_t key);

    std::uint64_t encrypt(std::uint64_t block) const { return run(block, false); }
    std::uint64_t decrypt(std::uint64_t block) const { return run(block, true); }

private:
    static constexpr std::size_t kRounds = 16;

    std::uint64_t run(std::uint64_t block, bool backwards) const;

    std::array<std::uint64_t, kRounds> m_roundKeys{};
};

} // namespace zolta
