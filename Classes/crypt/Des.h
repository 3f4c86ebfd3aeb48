/// The DES ciphers. All start under the configured key, and refuse to encrypt nothing or to decrypt part of a block.
#pragma once

#include "Classes/crypt/CryptFunctions.h"
#include "Classes/crypt/DesBlockCipher.h"

namespace zolta {

/// Single DES for keys of up to 8 bytes, two-key triple DES (EDE) for longer ones.
class Des : public CryptFunctions {
public:
    bool encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    /// Leaves `*outLen` at the caller's capacity; the result has `inLen` bytes.
    bool decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    /// Uses the first 16 bytes of the key, padded with zeros.
    bool init(const unsigned char* key, int keyLen, int param) override;

protected:
    enum class Mode { Ecb, Cbc };

    explicit Des(Mode mode);

private:
    std::uint64_t encryptBlock(std::uint64_t block) const;
    std::uint64_t decryptBlock(std::uint64_t block) const;
    std::uint64_t initialChain() const;

    Mode m_mode;
    DesBlockCipher m_firstKey;
    std::optional<DesBlockCipher> m_secondKey;
};

/// Each block on its own.
class Des_SBOX final : public Des {
public:
    Des_SBOX() : Des(Mode::Ecb) {}
};

/// Chained blocks. Each call starts from the configured vector, or from zeros under two keys.
class Des_CBC final : public Des {
public:
    Des_CBC() : Des(Mode::Cbc) {}
};

/// Single DES only, each block on its own: the cipher of the list of downloaded files.
class Des_ECB final : public CryptFunctions {
public:
    bool encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    bool decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) override;
    /// Uses the first 8 bytes of the key, padded with zeros.
    bool init(const unsigned char* key, int keyLen, int param) override;

private:
    Des_SBOX m_des;
};

} // namespace zolta
