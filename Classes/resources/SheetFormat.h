/// Where the fields of a binary sprite sheet (".plistb") lie. Numbers are little-endian and four bytes wide.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zolta::sheet {

constexpr uint32_t kMagic = 0x01020304;
constexpr size_t kNameSize = 48;
constexpr size_t kLongestName = kNameSize - 1;

/// Format 0 has integer original sizes and no rotation; 1 and 2 are alike.
constexpr int32_t kNewestFormat = 2;

constexpr size_t kHeaderSize = 68;
constexpr size_t kCountAt = 0x04;
constexpr size_t kFormatAt = 0x08;
constexpr size_t kTextureNameAt = 0x14;

/// The records follow the header, one a frame. Their geometry is in points.
constexpr size_t kRecordSize = 88;
constexpr size_t kRectAt = 0x00;
constexpr size_t kOffsetAt = 0x10;
constexpr size_t kOriginalSizeAt = 0x18;
constexpr size_t kRotatedAt = 0x20; ///< One byte.
constexpr size_t kFrameNameAt = 0x28;

} // namespace zolta::sheet
