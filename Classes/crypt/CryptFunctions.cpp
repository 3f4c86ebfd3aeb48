/*
 * Picks the cipher for a method and settles the size protocol for the ciphers. They ask it before
 * they touch a buffer, and go on only when the answer is empty.
 */
#include "Classes/crypt/CryptFunctions.h"

#include "Classes/crypt/Base64.h"
#include "Classes/crypt/Des.h"
#include "Classes/crypt/RC5.h"
#include "Classes/crypt/RC6.h"

#include <limits>

namespace zolta {

std::unique_ptr<CryptFunctions> CryptFunctions::createCrypt(CRYPT_METHOD method) {
    switch (method) {
    case CRYPT_METHOD::Des:
    case CRYPT_METHOD::DesSbox:
        return std::make_unique<Des_SBOX>();
    case CRYPT_METHOD::Base64:
        return std::make_unique<Base64>();
    case CRYPT_METHOD::RC5:
        return std::make_unique<RC5>();
    case CRYPT_METHOD::RC6:
        return std::make_unique<RC6>();
    case CRYPT_METHOD::DesCbc:
        return std::make_unique<Des_CBC>();
    case CRYPT_METHOD::DesEcb:
        return std::make_unique<Des_ECB>();
    }
    return nullptr;
}

std::optional<bool> CryptFunctions::answerEarly(const unsigned char* in, int inLen, const unsigned char* out,
                                                int* outLen, std::int64_t neededSize) {
    // The needed size is 64-bit, so that one beyond `int` is refused here and the cast below
    // cannot cut it.
    if (!outLen || inLen < 0 || neededSize > std::numeric_limits<int>::max()) {
        return false;
    }
    // A size query is answered before `in` is looked at, so `in` may be null here.
    if (!out) {
        *outLen = static_cast<int>(neededSize);
        return true;
    }
    // A null `in` is accepted for an empty input.
    if (*outLen < neededSize || (!in && inLen > 0)) {
        return false;
    }
    return std::nullopt;
}

} // namespace zolta
