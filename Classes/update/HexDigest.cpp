/*
 * Feeds strings and files through MD5 and leaves all formatting to bytesToHex, so digests from
 * either source can be compared as text.
 */
#include "Classes/update/HexDigest.h"

#include "Classes/data/Md5.h"

#include <fmt/format.h>

#include <fstream>

namespace zolta {

std::string bytesToHex(std::span<const unsigned char> bytes) {
    // Zero-padded to two digits, so the bytes 0x0A 0xFF give 0AFF.
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::string md5Hex(std::string_view bytes) {
    return bytesToHex(md5Of(bytes));
}

std::string fileMd5Hex(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    MD5_CTX context;
    MD5Init(&context);
    std::array<unsigned char, std::size_t{64} * 1024> buffer;
    while (file) {
        file.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
        MD5Update(&context, buffer.data(), static_cast<unsigned>(file.gcount()));
    }
    // Only reading to the end sets eofbit; a file that did not open or broke off midway lacks it.
    if (!file.eof()) {
        return {};
    }
    Md5Digest digest;
    MD5Final(digest.data(), &context);
    return bytesToHex(digest);
}

} // namespace zolta
