/*
 * Expands a key into a table of two words per round plus two, and runs each block of two words
 * through it. Encryption adds the first two entries and then goes up the table; decryption goes
 * down it and takes them off last. The table and the round count belong together and change only
 * when a key is accepted.
 */
#include "Classes/crypt/RC5.h"

#include "Classes/crypt/Blocks.h"
#include "Classes/crypt/RcKeyExpansion.h"
#include "platform/core/Log.h"
#include "platform/files/Configuration.h"

namespace zolta {
namespace {

constexpr engine::Setting kDefaultKey{"crypt.rc5Key", "tovra.game.crypt.20240101.rc5"};

using Block = std::array<std::uint32_t, 2>;

} // namespace

RC5::RC5() {
    const std::string key = engine::Configuration::getInstance().get(kDefaultKey);
    const bool isKeyValid =
        init(reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size()), kMaxRounds);
    ENGINE_CHECK(isKeyValid, "the RC5 key setting must have 8 to 128 bytes");
}

bool RC5::init(const unsigned char* key, int keyLen, int rounds) {
    if (rounds != 0 && (rounds < kMinRounds || rounds > kMaxRounds)) {
        return false;
    }
    // Zero passes the check above and becomes 12 here.
    const auto roundCount = static_cast<std::size_t>(std::max(rounds, kMinRounds));
    // 12 rounds use 26 entries. The expansion wraps at the table's length, so these differ from
    // the first 26 entries made for 24 rounds.
    if (!rc::expandKey(key, keyLen, std::span(m_table).first(2 * roundCount + 2))) {
        return false;
    }
    // Set only after the expansion succeeded, so a refused key leaves the old rounds with the old
    // table.
    m_rounds = roundCount;
    return true;
}

bool RC5::encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, paddedSize<Block>(inLen))) {
        return *answer;
    }
    *outLen = transformBlocks<Block>(in, inLen, out, [this](Block& block) {
        auto& [a, b] = block;
        a += m_table[0];
        b += m_table[1];
        for (std::size_t i = 1; i <= m_rounds; ++i) {
            // The low five bits of `b` set the rotation. The next line already uses the new `a`,
            // so the two cannot be exchanged.
            a = rc::rotateLeft(a ^ b, b) + m_table[2 * i];
            b = rc::rotateLeft(b ^ a, a) + m_table[2 * i + 1];
        }
    });
    return true;
}

bool RC5::decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, paddedSize<Block>(inLen))) {
        return *answer;
    }
    *outLen = transformBlocks<Block>(in, inLen, out, [this](Block& block) {
        auto& [a, b] = block;
        // `b` is restored first, because it was made from the `a` that the block still holds. The
        // index ends at 1; entries 0 and 1 are handled after the loop.
        for (std::size_t i = m_rounds; i >= 1; --i) {
            b = rc::rotateRight(b - m_table[2 * i + 1], a) ^ a;
            a = rc::rotateRight(a - m_table[2 * i], b) ^ b;
        }
        b -= m_table[1];
        a -= m_table[0];
    });
    return true;
}

} // namespace zolta
