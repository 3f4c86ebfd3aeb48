/// Bytes and MD5 digests as upper-case hexadecimal text, the form in which the update server speaks of them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zolta {

std::string bytesToHex(std::span<const unsigned char> bytes);
std::string md5Hex(std::string_view bytes);
/// Reads the file piece by piece; empty when it cannot be read.
std::string fileMd5Hex(const std::string& path);

} // namespace zolta
