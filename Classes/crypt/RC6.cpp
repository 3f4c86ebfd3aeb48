/*
 * Works on blocks of four words with a table of 44 entries: two before the rounds, two for each of
 * the twenty rounds, and two after them. Decryption takes the same steps backwards, down to the
 * shift of the words between rounds. The table is filled by the shared key expansion and is only
 * read while blocks are processed.
 */
#include "Classes/crypt/RC6.h"

#include "Classes/crypt/Blocks.h"
#include "Classes/crypt/RcKeyExpansion.h"
#include "platform/core/Log.h"
#include "platform/files/Configuration.h"

namespace zolta {
namespace {

constexpr engine::Setting kDefaultKey{"crypt.rc6Key", "tovra.game.crypt.20240101.rc6"};

using Block = std::array<std::uint32_t, 4>;

std::uint32_t scatter(std::uint32_t word) {
    // The product wraps at 32 bits. Rotating it by 5 brings its top bits down to where they set
    // the rotations of a round: 3 gives 3 * 7 = 21, then 672.
    return rc::rotateLeft(word * (2 * word + 1), 5);
}

} // namespace

RC6::RC6() {
    const std::string key = engine::Configuration::getInstance().get(kDefaultKey);
    const bool isKeyValid =
        init(reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size()), kRounds);
    ENGINE_CHECK(isKeyValid, "the RC6 key setting must have 8 to 128 bytes");
}

bool RC6::init(const unsigned char* key, int keyLen, int rounds) {
    // The expansion checks the key before it writes, so a refusal on either side of the `&&`
    // leaves the table as it was.
    return (rounds == 0 || rounds == kRounds) && rc::expandKey(key, keyLen, m_table);
}

bool RC6::encrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, paddedSize<Block>(inLen))) {
        return *answer;
    }
    *outLen = transformBlocks<Block>(in, inLen, out, [this](Block& block) {
        auto& [a, b, c, d] = block;
        b += m_table[0];
        d += m_table[1];
        for (std::size_t i = 1; i <= kRounds; ++i) {
            // A round leaves `b` and `d` unchanged, which lets decryption compute the same `x` and
            // `y` again.
            const std::uint32_t x = scatter(b);
            const std::uint32_t y = scatter(d);
            a = rc::rotateLeft(a ^ x, y) + m_table[2 * i];
            c = rc::rotateLeft(c ^ y, x) + m_table[2 * i + 1];
            // The names refer into `block`, but the list is built as a separate array first, so no
            // word is overwritten before it is read.
            block = {b, c, d, a};
        }
        a += m_table[2 * kRounds + 2];
        c += m_table[2 * kRounds + 3];
    });
    return true;
}

bool RC6::decrypt(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    if (const auto answer = answerEarly(in, inLen, out, outLen, paddedSize<Block>(inLen))) {
        return *answer;
    }
    *outLen = transformBlocks<Block>(in, inLen, out, [this](Block& block) {
        auto& [a, b, c, d] = block;
        c -= m_table[2 * kRounds + 3];
        a -= m_table[2 * kRounds + 2];
        for (std::size_t i = kRounds; i >= 1; --i) {
            // Encryption ends a round with the shift, so it is undone before the arithmetic.
            block = {d, a, b, c};
            const std::uint32_t x = scatter(b);
            const std::uint32_t y = scatter(d);
            c = rc::rotateRight(c - m_table[2 * i + 1], x) ^ y;
            a = rc::rotateRight(a - m_table[2 * i], y) ^ x;
        }
        d -= m_table[1];
        b -= m_table[0];
    });
    return true;
}

} // namespace zolta
