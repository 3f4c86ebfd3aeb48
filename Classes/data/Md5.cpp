/*
 * Computes MD5 incrementally over 64-byte blocks. MD5Init sets the start state, any number of
 * MD5Update calls feed bytes through absorb, and MD5Final pads, appends the length and writes the
 * digest. The bit count in the context serves both as the message length and as the fill level of
 * the buffer, so nothing but absorb may advance it. The one-call functions run the same sequence
 * on a local context.
 */
#include "Classes/data/Md5.h"

#include "Classes/data/LittleEndian.h"

#include <algorithm>
#include <utility>

namespace zolta {
namespace {

using State = std::array<std::uint32_t, 4>;

// Must equal the size of the buffer in MD5_CTX.
constexpr std::size_t kBlockSize = 64;

/// floor(2^32 * |sin(step + 1)|)
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// Indexed by the round and by the step modulo 4.
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
// Together with the stride this gives the order in which a round reads the 16 words of the block.
// Step 17 is in round 1 and reads word (1 + 5 * 17) % 16 = 6.
constexpr unsigned kFirstWord[4] = {0, 1, 5, 0};
constexpr unsigned kWordStride[4] = {1, 5, 3, 7};

/// A template, so that the 64 steps unroll and each one's table lookups fold into constants.
template <unsigned Step>
void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d, const unsigned char* block) {
    constexpr unsigned kRound = Step / 16;
    constexpr unsigned kWord = (kFirstWord[kRound] + kWordStride[kRound] * Step) % 16;
    std::uint32_t sum = a + kSines[Step] + loadLittleEndian<std::uint32_t>(block + 4 * kWord);
    if constexpr (kRound == 0) {
        sum += (b & c) | (~b & d);
    } else if constexpr (kRound == 1) {
        // The two masks share no bit, so the sum equals a bitwise or.
        sum += (c & ~d) + (b & d);
    } else if constexpr (kRound == 2) {
        sum += c ^ d ^ b;
    } else {
        sum += c ^ (b | ~d);
    }
    // The variables change roles here, so every step can be called with the same argument order.
    // The old b must reach c before the rotated sum is added to it.
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kRotations[kRound][Step % 4]);
}

template <unsigned... Steps>
void transform(State& state, const unsigned char* block, std::integer_sequence<unsigned, Steps...>) {
    // Works on copies, because the old state is added to the result at the end. The comma fold
    // below runs the steps strictly in ascending order, each needing the result of the one before.
    auto [a, b, c, d] = state;
    (mix<Steps>(a, b, c, d, block), ...);
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

void transform(State& state, const unsigned char* block) {
    transform(state, block, std::make_integer_sequence<unsigned, 64>());
}

std::size_t bufferedCount(const MD5_CTX& context) {
    // A count of 560 bits is 70 bytes: one block is done and 6 bytes wait in the buffer.
    return context.bitCount / 8 % kBlockSize;
}

// Fills the buffer up to a block boundary first. With 10 bytes buffered and 100 coming in, 54
// complete a block and the other 46 are buffered.
void absorb(MD5_CTX& context, const unsigned char* bytes, std::size_t count) {
    while (count > 0) {
        const std::size_t buffered = bufferedCount(context);
        const std::size_t taken = std::min(count, kBlockSize - buffered);
        // A whole block can be taken only when the buffer is empty, so it is hashed straight from
        // the input without a copy.
        if (taken == kBlockSize) {
            transform(context.state, bytes);
        } else {
            std::copy_n(bytes, taken, context.buffer.data() + buffered);
            if (buffered + taken == kBlockSize) {
                transform(context.state, context.buffer.data());
            }
        }
        // Advanced after the copy, since the write position is derived from it. A completed block
        // brings the fill level back to 0.
        context.bitCount += 8 * taken;
        bytes += taken;
        count -= taken;
    }
}

void digestOf(const void* bytes, std::size_t count, unsigned char* digest) {
    MD5_CTX context;
    MD5Init(&context);
    absorb(context, static_cast<const unsigned char*>(bytes), count);
    MD5Final(digest, &context);
}

} // namespace

void MD5Init(MD5_CTX* context) {
    *context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, .bitCount = 0, .buffer = {}};
}

void MD5Update(MD5_CTX* context, const unsigned char* bytes, unsigned int count) {
    absorb(*context, bytes, count);
}

void MD5Final(unsigned char* digest, MD5_CTX* context) {
    unsigned char length[8];
    // Saved before the padding, because absorb counts the padding bytes too and the digest needs
    // the length of the message alone.
    storeLittleEndian(length, context->bitCount);
    const unsigned char padding[kBlockSize] = {0x80};
    // Pads with 1 to 64 bytes so that 8 remain for the length. With 3 bytes buffered it adds 53,
    // as 3 + 53 + 8 = 64; with 56 buffered it adds 64 and fills a second block.
    absorb(*context, padding, kBlockSize - (bufferedCount(*context) + sizeof length) % kBlockSize);
    absorb(*context, length, sizeof length);
    for (std::size_t i = 0; i < context->state.size(); ++i) {
        storeLittleEndian(digest + 4 * i, context->state[i]);
    }
    *context = {};
}

// A negative count is hashed as an empty input.
void MD5Data(const void* bytes, int count, unsigned char* digest) {
    digestOf(bytes, static_cast<std::size_t>(std::max(count, 0)), digest);
}

Md5Digest md5Of(std::string_view bytes) {
    Md5Digest digest;
    digestOf(bytes.data(), bytes.size(), digest.data());
    return digest;
}

} // namespace zolta
