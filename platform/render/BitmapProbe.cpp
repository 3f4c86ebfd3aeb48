/*
 * Checks the structure of a PNG, JPEG or TIFF without decompressing its pixels. `probeBitmap`
 * picks the format by the first bytes, and the matching outline function walks the chunks,
 * segments or directory for the claimed size and for signs that the file is whole. Only then is
 * the size compared with the permitted range.
 */
#include "platform/render/ImageCodecs.h"

#include <algorithm>
#include <array>

namespace engine::codec {

namespace {

using namespace std::string_view_literals;

/// Image libraries allocate whatever a header claims and pad a cut JPEG with gray, so both are looked at first.
struct Outline {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool complete = false;
};

Outline outlinePng(Bytes bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkOverhead = 12;
    const FieldReader file(bytes);
    Outline outline{file.big(16, 4), file.big(20, 4)};
    // A chunk is a length, a type, the data and a checksum, with 4 bytes for each but the data. A
    // first chunk at 8 with 13 bytes of data puts the next at 8 + 12 + 13 = 33. The 64-bit offset
    // keeps a huge length from wrapping round.
    for (std::uint64_t at = kSignatureSize; at + kChunkOverhead <= bytes.size();) {
        outline.complete = outline.complete || file.holds(at + 4, "IEND");
        at += kChunkOverhead + std::uint64_t{file.big(at, 4)};
    }
    return outline;
}

bool isJpegFrameMarker(std::uint8_t marker) {
    // Frame headers lie in 0xc0 to 0xcf, but three markers in that range have other uses, such as
    // 0xc4 for Huffman tables.
    return (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

Outline outlineJpeg(Bytes bytes) {
    constexpr std::uint8_t kMarkerLead = 0xff;
    constexpr std::uint8_t kEndOfImage = 0xd9;
    const FieldReader file(bytes);
    Outline outline;
    // Starts behind the two bytes of the start marker.
    for (std::size_t at = 2; at + 1 < bytes.size() && !outline.complete;) {
        const std::uint8_t marker = bytes[at + 1];
        // Scan data, in which 0xff is followed by zero, by padding or by a restart marker, has no length.
        if (bytes[at] != kMarkerLead || marker < 0xc0 || marker == kMarkerLead || (marker & 0xf8) == 0xd0) {
            ++at;
            continue;
        }
        if (isJpegFrameMarker(marker) && outline.width == 0) {
            outline.height = file.big(at + 5, 2);
            outline.width = file.big(at + 7, 2);
        }
        outline.complete = marker == kEndOfImage;
        // The length counts its own two bytes but not the marker, hence the 2. Segments are jumped
        // whole, so the end marker of an embedded thumbnail is not taken for the file's own.
        at += 2 + file.big(at + 2, 2);
    }
    return outline;
}

Outline outlineTiff(Bytes bytes) {
    constexpr std::size_t kEntrySize = 12;
    constexpr std::uint32_t kWidthTag = 256;
    constexpr std::uint32_t kHeightTag = 257;
    constexpr std::uint32_t kShortType = 3;
    // Bytes per value, indexed by the field type. A type beyond the table counts as size 0 below.
    constexpr std::array<std::uint64_t, 6> kTypeSizes{0, 1, 1, 2, 4, 8};
    const FieldReader file(bytes);
    const auto read = [&](std::size_t offset, std::size_t width) {
        // The first byte gives the byte order of the whole file: "I" for little-endian, otherwise
        // big-endian.
        return file.byte(0) == 'I' ? file.little(offset, width) : file.big(offset, width);
    };
    const std::size_t directory = read(4, 4);
    // A two-byte count precedes the entries: a directory at 8 with 10 of them ends at 8 + 2 + 120
    // = 130.
    const std::size_t end = directory + 2 + read(directory, 2) * kEntrySize;
    Outline outline{.complete = end <= bytes.size()};
    for (std::size_t at = directory + 2; at < end; at += kEntrySize) {
        const std::uint32_t type = read(at + 2, 2);
        // A short fills only the first two bytes of the field. Read as four bytes in a big-endian
        // file, 500 would become 32768000.
        const std::uint32_t value = read(at + 8, type == kShortType ? 2 : 4);
        // Values that do not fit their entry lie elsewhere in the file.
        const std::uint64_t size = type < kTypeSizes.size() ? kTypeSizes[type] * read(at + 4, 4) : 0;
        // Three shorts make 6 bytes, too many for the field of 4, which then holds their offset
        // instead.
        if (size > 4 && read(at + 8, 4) + size > bytes.size()) {
            outline.complete = false;
        }
        if (read(at, 2) == kWidthTag) {
            // Of repeated tags the largest value counts, so the range check sees the greatest
            // claim.
            outline.width = std::max(outline.width, value);
        } else if (read(at, 2) == kHeightTag) {
            outline.height = std::max(outline.height, value);
        }
    }
    return outline;
}

} // namespace

bool isTiff(Bytes bytes) {
    const FieldReader file(bytes);
    // The `sv` suffix keeps the zero byte, at which a view made from a plain literal would end.
    return file.holds(0, "II*\0"sv) || file.holds(0, "MM\0*"sv);
}

std::optional<Failure> probeBitmap(Bytes bytes) {
    const FieldReader file(bytes);
    Outline outline;
    if (file.holds(0, "\x89PNG\r\n\x1a\n")) {
        outline = outlinePng(bytes);
    } else if (file.holds(0, "\xff\xd8\xff")) {
        outline = outlineJpeg(bytes);
    } else if (isTiff(bytes)) {
        outline = outlineTiff(bytes);
    } else {
        return Failure{"its format is unknown"};
    }
    if (!outline.complete) {
        return Failure{"it is cut short"};
    }
    if (!isValidSize(outline.width, outline.height)) {
        return Failure{"its size is out of range"};
    }
    return std::nullopt;
}

} // namespace engine::codec
