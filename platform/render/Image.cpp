/*
 * Turns the bytes of a resource into an Image and works out how many bytes a picture takes.
 * Image::load goes through loadOne to Image::decode, where decodeAny removes a wrapper and
 * decodeUnwrapped picks the reader by the bytes, not by the file's name. The readers return
 * failures as values, and Image::decode turns those into a log line and an empty result. For an
 * ETC1 file, load also attaches the sibling mask, reduced to one alpha byte a pixel.
 */
#include "platform/render/Image.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/ImageCodecs.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kEtcExtension = ".pkm";
constexpr std::string_view kMaskExtension = ".mask";

// The result converts to any empty optional, so a caller can log and give up in a single return.
std::nullopt_t reportUnreadable(std::string_view name, std::string_view reason) {
    reportContentMistake("Cannot read the picture {}: {}", name, reason);
    return std::nullopt;
}

codec::Result<Image> decodeUnwrapped(codec::Bytes bytes) {
    if (bytes.empty()) {
        return codec::Failure{"it is empty"};
    }
    if (codec::isPkm(bytes)) {
        return codec::decodePkm(bytes);
    }
    if (codec::isPvr(bytes)) {
        return codec::decodePvr(bytes);
    }
    // Whatever bears neither a PKM nor a PVR mark is taken for a bitmap, and has to pass the probe
    // before decodeBitmap gets it.
    if (auto failure = codec::probeBitmap(bytes)) {
        return *failure;
    }
    return codec::decodeBitmap(bytes);
}

codec::Result<Image> decodeAny(codec::Bytes bytes) {
    if (!codec::isWrapped(bytes)) {
        return decodeUnwrapped(bytes);
    }
    const auto inner = codec::unwrap(bytes);
    if (const auto* failure = std::get_if<codec::Failure>(&inner)) {
        return *failure;
    }
    // Goes on to decodeUnwrapped and not back to decodeAny, so a wrapper within a wrapper is not
    // opened.
    return decodeUnwrapped(std::get<Bytes>(inner));
}

std::optional<Image> loadOne(std::string_view name) {
    const auto bytes = FileUtils::getInstance().readBytes(name);
    return bytes ? Image::decode(*bytes, name) : reportUnreadable(name, "there is no such file");
}

// A mask is its picture's alpha channel or, where there is none, its gray value.
std::optional<Image> loadMask(std::string_view name) {
    const auto image = loadOne(name);
    if (!image) {
        return std::nullopt;
    }
    const std::size_t pixelSize = imageByteCount(image->getFormat(), 1, 1);
    switch (image->getFormat()) {
    case PixelFormat::Rgba8888:
    case PixelFormat::Rgb888:
    case PixelFormat::Alpha8:
    case PixelFormat::Luminance8:
    case PixelFormat::LuminanceAlpha88:
        break;
    default:
        return reportUnreadable(name, "a mask needs channels of 8 bits");
    }
    Bytes alpha(imageByteCount(PixelFormat::Alpha8, image->getWidth(), image->getHeight()));
    // The last channel is alpha where the format has one. In Rgba8888 this starts at byte 3 and
    // steps by 4, so the first two pixels come from bytes 3 and 7. In Rgb888 it is blue, which
    // equals the other two channels in a gray picture.
    const std::uint8_t* lastChannel = image->getBytes().data() + pixelSize - 1;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        alpha[i] = lastChannel[i * pixelSize];
    }
    return Image(image->getWidth(), image->getHeight(), PixelFormat::Alpha8, std::move(alpha));
}

} // namespace

bool isCompressed(PixelFormat format) {
    return format == PixelFormat::Etc1 || format == PixelFormat::Pvrtc2 || format == PixelFormat::Pvrtc4;
}

std::size_t imageByteCount(PixelFormat format, int width, int height) {
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    const auto blockBytes = [&](std::size_t blockWidth, std::size_t fewest) {
        // Counts blocks of 8 bytes and 4 rows, rounded up, with at least `fewest` in each
        // direction. Etc1 at 5 by 5 takes 2 * 2 * 8 = 32 bytes. Pvrtc4 at 4 by 4 takes 32 as well,
        // since its minimum is 2 blocks each way.
        return std::max((columns + blockWidth - 1) / blockWidth, fewest) * std::max((rows + 3) / 4, fewest) * 8;
    };
    switch (format) {
    case PixelFormat::Rgba8888:
        return columns * rows * 4;
    case PixelFormat::Rgb888:
        return columns * rows * 3;
    case PixelFormat::Rgba4444:
    case PixelFormat::Rgba5551:
    case PixelFormat::Rgb565:
    case PixelFormat::LuminanceAlpha88:
        return columns * rows * 2;
    case PixelFormat::Alpha8:
    case PixelFormat::Luminance8:
        return columns * rows;
    case PixelFormat::Etc1:
        return blockBytes(4, 1);
    case PixelFormat::Pvrtc2:
        return blockBytes(8, 2);
    case PixelFormat::Pvrtc4:
        return blockBytes(4, 2);
    }
    return 0;
}

Image::Image(int width, int height, PixelFormat format, std::vector<std::uint8_t> bytes, AlphaMode alphaMode,
             int levelCount)
    : m_width(width),
      m_height(height),
      m_format(format),
      m_alphaMode(alphaMode),
      m_levelCount(levelCount),
      m_bytes(std::move(bytes)) {
    // Covers the first level only; the caller answers for the bytes of further ones. If the check
    // fails, zeros fill the gap, so that reading the first level stays within the buffer.
    const std::size_t needed = imageByteCount(format, width, height);
    if (!ENGINE_CHECK(m_bytes.size() >= needed, "an image has fewer bytes than its size needs")) {
        m_bytes.resize(needed);
    }
}

std::optional<Image> Image::load(std::string_view name) {
    auto image = loadOne(name);
    if (!image || !name.ends_with(kEtcExtension)) {
        return image;
    }
    // "hero.pkm" leads to "hero.mask".
    const auto maskName = std::string(name.substr(0, name.size() - kEtcExtension.size())).append(kMaskExtension);
    if (FileUtils::getInstance().isFileExist(maskName)) {
        auto mask = loadMask(maskName);
        // A missing mask is fine, but one that exists and cannot be read fails the whole picture.
        if (!mask) {
            return std::nullopt;
        }
        image->m_mask = std::make_unique<Image>(std::move(*mask));
    }
    return image;
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    auto result = decodeAny(bytes);
    if (const auto* failure = std::get_if<codec::Failure>(&result)) {
        return reportUnreadable(name, failure->reason);
    }
    return std::move(std::get<Image>(result));
}

bool Image::savePng(const std::string& path) const {
    const auto failure = codec::writePng(*this, path);
    if (failure) {
        logError("Cannot write the picture {}: {}", path, failure->reason);
    }
    return !failure;
}

std::optional<Image> Image::takeMask() {
    // Leaves m_mask null, so a second call returns nothing.
    const auto mask = std::move(m_mask);
    return mask ? std::optional(std::move(*mask)) : std::nullopt;
}

} // namespace engine
