#include "Classes/update/CheckUrl.h"

#include "Classes/crypt/CryptFunctions.h"
#include "Classes/update/HexDigest.h"
#include "platform/core/Numbers.h"
#include "platform/files/Configuration.h"
#include "platform/files/FileSystem.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace zolta {
namespace {

/// In decimal, 0 to 255.
constexpr engine::Setting kScrambleByte{"update.scrambleByte", "90"};

constexpr int kCheckAction = 130;
constexpr int kEncodedCapacity = 256;
constexpr std::size_t kMaxUrlLength = 511;

} // namespace

void urlEncrypt(std::string& text) {
    const int scramble = engine::parseInt(engine::Configuration::getInstance().get(kScrambleByte));
    for (char& byte : text) {
        byte = static_cast<char>(byte ^ scramble);
    }
}

std::optional<std::string> makeCheckUrl(std::string_view baseUrl, int deviceType, int gc, int platform, int market,
                                        std::string_view deviceId) {
    std::string query = fmt::format("ACTION={}&DeviceType={}&GC={}&Platform={}&Market={}&DeviceID={}", kCheckAction,
                                    deviceType, gc, platform, market, deviceId);
    urlEncrypt(query);

    std::array<unsigned char, kEncodedCapacity> buffer{};
    int length = kEncodedCapacity;
    const auto base64 = CryptFunctions::createCrypt(CRYPT_METHOD::Base64);
    if (!base64->encrypt(engine::asBytes(query).data(), engine::toInt(std::ssize(query)), buffer.data(), &length)) {
        return std::nullopt;
    }
    const auto encoded = std::span(buffer).first(static_cast<std::size_t>(length));
    std::fputs(fmt::format("\n{}\n", engine::asText(encoded)).c_str(), stdout);
    return fmt::format("{}?param={}", baseUrl, bytesToHex(encoded)).substr(0, kMaxUrlLength);
}

} // namespace zolta
