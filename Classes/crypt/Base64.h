/// Base64 behind the cipher interface.
#pragma once

#include "Classes/crypt/CryptFunctions.h"

namespace zolta {

/// Results end in a zero byte, which the needed size counts and `*outLen` does not. Input that the codec refuses still
/// gives true, with `*outLen` -1 and a zeroed output.
class Base64 final : public CryptFunctions {
public:
    bool encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    bool decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    bool init(const unsigned char*, int, int) override { return true; }

private:
    using Codec = int (*)(void*, const void*, int);

    static bool run(Codec codec, const unsigned char* in, int inLen, unsigned char* out, int* outLen,
                    std::int64_t neededSize);
};

} // namespace zolta
