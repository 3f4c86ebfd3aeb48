/*
 * Reads PKM and PVR files by their headers and hands on the pixels as they are, save for a swap of
 * red and blue where the format asks for it. decodePkm and decodePvr each fill a Payload, and
 * extract checks it against the bytes at hand before it builds the Image. FieldReader gives zeros
 * beyond the end, so a header that is cut short needs no check of its own: extract refuses such a
 * file at the latest.
 */
#include "platform/render/ImageCodecs.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::codec {

namespace {

using namespace std::string_view_literals;

constexpr std::size_t kPkmHeaderSize = 16;
constexpr std::size_t kPvrHeaderSize = 52;

struct PvrFormat {
    std::uint8_t version2Code;
    std::string_view version3Code; ///< channel order and bits a channel, or the number of a compressed format
    PixelFormat format;
    bool swapsRedAndBlue = false;
};

// The escapes are octal, so \10 stands for 8 bits. The sv suffix keeps the zero bytes, at which a
// plain C string would end. Where a version 2 code occurs twice, the search stops at the first
// row, and both rows give the same format.
constexpr std::array kPvrFormats{
    PvrFormat{0x10, "rgba\4\4\4\4"sv, PixelFormat::Rgba4444},
    PvrFormat{0x11, "rgba\5\5\5\1"sv, PixelFormat::Rgba5551},
    PvrFormat{0x12, "rgba\10\10\10\10"sv, PixelFormat::Rgba8888},
    PvrFormat{0x13, "rgb\0\5\6\5\0"sv, PixelFormat::Rgb565},
    PvrFormat{0x15, "rgb\0\10\10\10\0"sv, PixelFormat::Rgb888},
    PvrFormat{0x16, "l\0\0\0\10\0\0\0"sv, PixelFormat::Luminance8},
    PvrFormat{0x17, "la\0\0\10\10\0\0"sv, PixelFormat::LuminanceAlpha88},
    PvrFormat{0x18, "\0\0\0\0\0\0\0\0"sv, PixelFormat::Pvrtc2},
    PvrFormat{0x18, "\1\0\0\0\0\0\0\0"sv, PixelFormat::Pvrtc2},
    PvrFormat{0x19, "\2\0\0\0\0\0\0\0"sv, PixelFormat::Pvrtc4},
    PvrFormat{0x19, "\3\0\0\0\0\0\0\0"sv, PixelFormat::Pvrtc4},
    PvrFormat{0x1a, "bgra\10\10\10\10"sv, PixelFormat::Rgba8888, true},
    PvrFormat{0x1b, "a\0\0\0\10\0\0\0"sv, PixelFormat::Alpha8},
    PvrFormat{0x36, "\6\0\0\0\0\0\0\0"sv, PixelFormat::Etc1},
};

/// What a container's header says about the pixels behind it.
struct Payload {
    std::uint64_t offset = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // From here on the defaults are those of a PKM file, whose decoder sets just the fields above.
    // A version 2 PVR adds to this 1.
    std::uint64_t levelCount = 1;
    PixelFormat format = PixelFormat::Etc1;
    AlphaMode alphaMode = AlphaMode::Straight;
    bool swapsRedAndBlue = false;
};

Result<Image> extract(Bytes bytes, const Payload& payload) {
    // Has to come first: with sides of at most Image::kMaxSide, the casts to int and the sum of
    // the level sizes cannot overflow.
    if (!isValidSize(payload.width, payload.height)) {
        return Failure{"its size is out of range"};
    }
    const auto width = static_cast<int>(payload.width);
    const auto height = static_cast<int>(payload.height);
    // The number of levels down to 1 by 1: a longer side of 256 gives 9. The header's count is
    // clamped to it, so a count of 0 becomes 1 and a huge one cannot keep the loop running.
    const auto fullChain = static_cast<std::uint64_t>(std::bit_width(std::max(payload.width, payload.height)));
    const auto levelCount = static_cast<int>(std::clamp<std::uint64_t>(payload.levelCount, 1, fullChain));

    std::size_t size = 0;
    for (int level = 0; level < levelCount; ++level) {
        // The shorter side stays at 1 once it is used up: 8 by 2 goes on as 4 by 1, 2 by 1 and 1
        // by 1.
        size += imageByteCount(payload.format, std::max(width >> level, 1), std::max(height >> level, 1));
    }
    // The offset has 64 bits, so even the largest metadata length from a PVR header does not wrap
    // around here.
    if (payload.offset + size > bytes.size()) {
        return Failure{"it is cut short"};
    }
    const Bytes source = bytes.subspan(payload.offset, size);
    std::vector<std::uint8_t> pixels(source.begin(), source.end());
    if (payload.swapsRedAndBlue) {
        // Steps of 4 bytes fit because the one row of kPvrFormats that asks for the swap is
        // Rgba8888.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            std::swap(pixels[i], pixels[i + 2]);
        }
    }
    return Image(width, height, payload.format, std::move(pixels), payload.alphaMode, levelCount);
}

bool isPvrVersion3(const FieldReader& header) {
    return header.holds(0, "PVR\3");
}

} // namespace

bool isPkm(Bytes bytes) {
    return FieldReader(bytes).holds(0, "PKM ");
}

Result<Image> decodePkm(Bytes bytes) {
    const FieldReader header(bytes);
    constexpr std::uint32_t kEtc1Type = 0;
    if (header.big(6, 2) != kEtc1Type) {
        return Failure{"it is a PKM file that does not hold ETC1"};
    }
    return extract(bytes, {.offset = kPkmHeaderSize, .width = header.big(12, 2), .height = header.big(14, 2)});
}

bool isPvr(Bytes bytes) {
    const FieldReader header(bytes);
    // Version 2 starts with the length of its own header, 52, and has its mark near the end of it.
    return isPvrVersion3(header) || (header.little(0, 4) == kPvrHeaderSize && header.holds(44, "PVR!"));
}

Result<Image> decodePvr(Bytes bytes) {
    const FieldReader header(bytes);
    const bool version3 = isPvrVersion3(header);
    const auto format = std::find_if(kPvrFormats.begin(), kPvrFormats.end(), [&](const PvrFormat& candidate) {
        return version3 ? header.holds(8, candidate.version3Code) : header.byte(16) == candidate.version2Code;
    });
    if (format == kPvrFormats.end()) {
        return Failure{"its PVR pixel format is unknown"};
    }

    Payload payload{.offset = kPvrHeaderSize, .format = format->format, .swapsRedAndBlue = format->swapsRedAndBlue};
    if (version3) {
        constexpr std::uint32_t kPremultipliedFlag = 2;
        payload.alphaMode = header.little(4, 4) & kPremultipliedFlag ? AlphaMode::Premultiplied : AlphaMode::Straight;
        payload.height = header.little(24, 4);
        payload.width = header.little(28, 4);
        payload.levelCount = header.little(44, 4);
        payload.offset += header.little(48, 4); // metadata
    } else {
        payload.height = header.little(4, 4);
        payload.width = header.little(8, 4);
        // Three further levels make 4 in all. The sum has 64 bits, so the largest count does not
        // wrap to 0.
        payload.levelCount += header.little(12, 4); // counts only the levels below the first
    }
    return extract(bytes, payload);
}

} // namespace engine::codec
