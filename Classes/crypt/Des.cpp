/*
 * Runs the DES block function over whole buffers, with one key or two, and with or without
 * chaining. A call settles its size, fetches the starting chain value, and then handles the blocks
 * in order, because a chained block needs the encrypted one before it. Between calls only the keys
 * and the mode stay, so each call starts a new chain.
 */
#include "Classes/crypt/Des.h"

#include "Classes/crypt/Blocks.h"
#include "platform/core/Log.h"
#include "platform/files/Configuration.h"

namespace zolta {
namespace {

using Block = std::array<std::uint64_t, 1>;

constexpr int kBlockSize = sizeof(Block);

// Eight digits each; a digit is the value of one byte.
constexpr engine::Setting kDefaultKey{"crypt.desKey", "73920586"};
constexpr engine::Setting kCbcVector{"crypt.desCbcVector", "40718263"};

// The digits become byte values, not characters: a leading '7' gives 7 in the lowest byte of the
// word, not 0x37.
std::uint64_t readBlockSetting(const engine::Setting& setting) {
    std::string digits = engine::Configuration::getInstance().get(setting);
    // The length must be exact, since eight bytes are loaded below.
    if (digits.size() != kBlockSize || digits.find_first_not_of("0123456789") != std::string::npos) {
        engine::logError("The setting {} must be eight digits; using its default", setting.key);
        digits = setting.defaultValue;
    }
    for (char& digit : digits) {
        digit -= '0';
    }
    return loadLittleEndian<std::uint64_t>(digits.data());
}

} // namespace

Des::Des(Mode mode) : m_mode(mode), m_firstKey(readBlockSetting(kDefaultKey)) {}

bool Des::init(const unsigned char* key, int keyLen, int /*param*/) {
    unsigned char padded[2 * kBlockSize] = {};
    if (key) {
        std::copy_n(key, std::clamp(keyLen, 0, 2 * kBlockSize), padded);
    }
    m_firstKey = DesBlockCipher(loadLittleEndian<std::uint64_t>(padded));
    m_secondKey.reset();
    // The ninth byte switches to triple DES: a 9-byte key gives a second key of one byte and seven
    // zeros.
    if (keyLen > kBlockSize) {
        m_secondKey.emplace(loadLittleEndian<std::uint64_t>(padded + kBlockSize));
    }
    return true;
}

bool Des::encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, paddedSize<Block>(inLen))) {
        return *answer;
    }
    std::uint64_t chain = initialChain();
    *outLen = transformBlocks<Block>(in, inLen, out, [&](Block& block) {
        // Without chaining the chain stays zero, and the XOR changes nothing.
        block[0] = encryptBlock(block[0] ^ chain);
        chain = m_mode == Mode::Cbc ? block[0] : 0;
    });
    // Empty input gives false, but only after `*outLen` was set to 0.
    return inLen > 0;
}

bool Des::decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, inLen)) {
        return *answer;
    }
    // Together with the size check this ensures that whole blocks are written within the capacity;
    // 12 bytes are refused, 16 pass.
    if (inLen == 0 || inLen % kBlockSize != 0) {
        return false;
    }
    std::uint64_t chain = initialChain();
    transformBlocks<Block>(in, inLen, out, [&](Block& block) {
        // Kept because the next block is chained to the encrypted value, which the following line
        // overwrites.
        const std::uint64_t encrypted = block[0];
        block[0] = decryptBlock(encrypted) ^ chain;
        chain = m_mode == Mode::Cbc ? encrypted : 0;
    });
    return true;
}

std::uint64_t Des::encryptBlock(std::uint64_t block) const {
    block = m_firstKey.encrypt(block);
    // Encrypt, decrypt, encrypt: with two equal keys the first two steps cancel out, and the
    // result is that of single DES.
    return m_secondKey ? m_firstKey.encrypt(m_secondKey->decrypt(block)) : block;
}

std::uint64_t Des::decryptBlock(std::uint64_t block) const {
    block = m_firstKey.decrypt(block);
    return m_secondKey ? m_firstKey.decrypt(m_secondKey->encrypt(block)) : block;
}

std::uint64_t Des::initialChain() const {
    // Under two keys a chained call starts from zeros but still chains its later blocks.
    if (m_mode == Mode::Ecb || m_secondKey) {
        return 0;
    }
    return readBlockSetting(kCbcVector);
}

bool Des_ECB::encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    return m_des.encrypt(in, inLen, out, outLen);
}

bool Des_ECB::decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    // The inner cipher leaves `*outLen` at the capacity, so the size of the result is stored here
    // after it succeeds.
    if (!m_des.decrypt(in, inLen, out, outLen)) {
        return false;
    }
    *outLen = inLen;
    return true;
}

bool Des_ECB::init(const unsigned char* key, int keyLen, int param) {
    // Cutting the length to 8 keeps the inner cipher from ever making a second key.
    return m_des.init(key, std::min(keyLen, kBlockSize), param);
}

} // namespace zolta
