/// The MD5 digest of RFC 1321.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zolta {

using Md5Digest = std::array<unsigned char, 16>;

struct MD5_CTX {
    std::array<std::uint32_t, 4> state;
    std::uint64_t bitCount;
    std::array<unsigned char, 64> buffer; ///< The tail of the input that does not fill a block yet.
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const unsigned char* bytes, unsigned int count);
/// Writes the 16 bytes of the digest and wipes the context.
void MD5Final(unsigned char* digest, MD5_CTX* context);

void MD5Data(const void* bytes, int count, unsigned char* digest);
Md5Digest md5Of(std::string_view bytes);

} // namespace zolta
