/*
 * Both directions share one helper, which settles size queries and unusable arguments before it
 * calls the codec, then zeroes what is left of the needed size.
 */
#include "Classes/crypt/Base64.h"

#include "Classes/data/Base64Codec.h"

#include <algorithm>

namespace zolta {

bool Base64::encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    // Four characters for each three bytes begun, plus the zero byte: 4 bytes need 6 / 3 * 4 + 1 =
    // 9.
    return run(encodeBase64, in, inLen, out, outLen, (std::int64_t{inLen} + 2) / 3 * 4 + 1);
}

bool Base64::decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    return run(decodeBase64, in, inLen, out, outLen, std::int64_t{inLen} * 3 / 4 + 1);
}

bool Base64::run(Codec codec, const unsigned char* in, int inLen, unsigned char* out, int* outLen,
                 std::int64_t neededSize) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, neededSize)) {
        return *answer;
    }
    *outLen = codec(out, in, inLen);
    // A refusal leaves -1, so the fill starts at `out` and also wipes groups decoded before the
    // bad character.
    std::fill(out + std::max(*outLen, 0), out + neededSize, 0);
    return true;
}

} // namespace zolta
