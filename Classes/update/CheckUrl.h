/// The address of a version check: the query is scrambled, then Base64-coded, then written in hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zolta {

/// XORs every byte with the scramble byte that the update server shares, so a second call undoes the first.
void urlEncrypt(std::string& text);

/// Nothing when the query is too long to encode.
std::optional<std::string> makeCheckUrl(std::string_view baseUrl, int deviceType, int gc, int platform, int market,
                                        std::string_view deviceId);

} // namespace zolta
