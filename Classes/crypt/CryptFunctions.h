/// The interface of the byte-buffer ciphers, and their factory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace zolta {

enum class CRYPT_METHOD {
    Des = 1, ///< The same as `DesSbox`.
    Base64 = 3,
    RC5 = 4,
    RC6 = 5,
    DesSbox = 6,
    DesCbc = 7,
    DesEcb = 8,
};

/// A cipher works on a whole buffer in one call and keeps nothing between calls but its key.
///
/// With a null `out`, `encrypt` and `decrypt` only store the size they need in `*outLen`. Otherwise `*outLen` is the
/// capacity of `out` (too little: false, and nothing changes) and, unless a cipher says otherwise, receives the size of
/// the result. Block ciphers pad the last block with zeros, which decryption gives back.
class CryptFunctions {
public:
    /// A cipher under its default key; null for an unknown method.
    static std::unique_ptr<CryptFunctions> createCrypt(CRYPT_METHOD method);

    virtual ~CryptFunctions() = default;

    virtual bool encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) = 0;
    virtual bool decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) = 0;
    /// Sets the key; `param` is the number of rounds, for the ciphers that have a choice.
    virtual bool init(const unsigned char* key, int keyLen, int param) = 0;

protected:
    /// The size protocol: the result of a call that is only a size query or cannot be served, else nothing.
    static std::optional<bool> answerEarly(const unsigned char* in, int inLen, const unsigned char* out, int* outLen,
                                           std::int64_t neededSize);
};

} // namespace zolta
