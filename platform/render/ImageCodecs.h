/// The readers behind `Image::decode`, one for each family of formats.
#pragma once

#include "platform/render/Image.h"

#include <variant>

namespace engine::codec {

using Bytes = std::span<const std::uint8_t>;

/// What is wrong with a file, in words that complete "cannot read the picture X: ".
struct Failure {
    std::string reason;
};

template <typename T>
using Result = std::variant<T, Failure>;

inline bool isValidSize(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

/// Numbers and marks at given offsets; whatever lies beyond the end reads as zero.
class FieldReader {
public:
    explicit FieldReader(Bytes bytes) : m_bytes(bytes) {}

    std::uint32_t little(std::size_t offset, std::size_t width) const {
        std::uint32_t value = 0;
        for (std::size_t i = width; i-- > 0;) {
            value = value << 8 | byte(offset + i);
        }
        return value;
    }

    std::uint32_t big(std::size_t offset, std::size_t width) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = value << 8 | byte(offset + i);
        }
        return value;
    }

    std::uint8_t byte(std::size_t offset) const { return offset < m_bytes.size() ? m_bytes[offset] : 0; }

    bool holds(std::size_t offset, std::string_view mark) const {
        const std::string_view text(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
        return offset <= text.size() && text.substr(offset).starts_with(mark);
    }

private:
    Bytes m_bytes;
};

// gzip and CCZ wrappers: ImageWrappers.cpp
bool isWrapped(Bytes bytes);
Result<std::vector<std::uint8_t>> unwrap(Bytes bytes);

// Containers whose pixels go to the GPU as they are: ImageContainers.cpp
bool isPkm(Bytes bytes);
Result<Image> decodePkm(Bytes bytes);
bool isPvr(Bytes bytes);
Result<Image> decodePvr(Bytes bytes);

// PNG, JPEG and TIFF. BitmapProbe.cpp vets a file's structure; the platform's library does the rest.
bool isTiff(Bytes bytes);
std::optional<Failure> probeBitmap(Bytes bytes);
/// Gives Rgb888, or premultiplied Rgba8888 for a file with transparency.
Result<Image> decodeBitmap(Bytes bytes);
std::optional<Failure> writePng(const Image& image, const std::string& path);

} // namespace engine::codec
