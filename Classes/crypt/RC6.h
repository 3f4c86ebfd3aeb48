/// RC6-32/20, each block on its own.
#pragma once

#include "Classes/crypt/CryptFunctions.h"

#include <array>

namespace zolta {

class RC6 final : public CryptFunctions {
public:
    /// Under the configured key text.
    RC6();

    bool encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    bool decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    /// Takes a key of 8 to 128 bytes and 20 rounds (or 0 for the same); else false, and the old key stays.
    bool init(const unsigned char* key, int keyLen, int rounds) override;

private:
    static constexpr int kRounds = 20;

    std::array<std::uint32_t, 2 * kRounds + 4> m_table{};
};

} // namespace zolta
