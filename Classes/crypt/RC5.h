/// RC5-32 of RFC 2040, each block on its own.
#pragma once

#include "Classes/crypt/CryptFunctions.h"

#include <array>

namespace zolta {

class RC5 final : public CryptFunctions {
public:
    /// 24 rounds under the configured key text.
    RC5();

    bool encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    bool decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    /// Takes a key of 8 to 128 bytes and 12 to 24 rounds (0 means 12); else false, and the old key stays.
    bool init(const unsigned char* key, int keyLen, int rounds) override;

private:
    static constexpr int kMinRounds = 12;
    static constexpr int kMaxRounds = 24;

    std::array<std::uint32_t, 2 * kMaxRounds + 2> m_table{};
    std::size_t m_rounds = kMaxRounds;
};

} // namespace zolta
