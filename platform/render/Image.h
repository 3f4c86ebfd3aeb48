/// A picture in main memory, ready to become a texture. Nothing here touches GL, so any thread may use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PixelFormat {
    Rgba8888,
    Rgb888,
    Rgba4444,
    Rgba5551,
    Rgb565,
    Alpha8,
    Luminance8,
    LuminanceAlpha88,
    Etc1,
    Pvrtc2,
    Pvrtc4,
};

bool isCompressed(PixelFormat format);

/// The bytes that one level of this size takes; rows are not padded.
std::size_t imageByteCount(PixelFormat format, int width, int height);

/// Whether the colour channels have been multiplied by alpha.
enum class AlphaMode { Straight, Premultiplied };

class Image {
public:
    /// A file that claims a longer side is refused before anything is allocated for it.
    static constexpr int kMaxSide = 8192;

    /// `bytes` holds the rows from top to bottom, then those of each further mipmap level.
    Image(int width, int height, PixelFormat format, std::vector<std::uint8_t> bytes,
          AlphaMode alphaMode = AlphaMode::Straight, int levelCount = 1);

    /// Reads and decodes a resource. A ".pkm" brings its sibling ".mask" along when there is one.
    /// A failure logs one line that names the file.
    static std::optional<Image> load(std::string_view name);

    /// Decodes PNG, JPEG, TIFF, ETC1 (PKM) or PVR 2 and 3 (plain, gzip or CCZ), whichever the bytes hold. PNG and TIFF
    /// with transparency come out premultiplied. A failure logs one line that holds `name`.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string_view name);

    /// Writes an Rgba8888 or Rgb888 image as it stands; false, and a log line, when that fails.
    bool savePng(const std::string& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    PixelFormat getFormat() const { return m_format; }
    bool isPremultiplied() const { return m_alphaMode == AlphaMode::Premultiplied; }
    int getLevelCount() const { return m_levelCount; }
    std::span<const std::uint8_t> getBytes() const { return m_bytes; }

    /// The Alpha8 picture that holds this one's transparency, or null.
    const Image* getMask() const { return m_mask.get(); }
    /// Moves the mask out, for a caller that keeps the two apart.
    std::optional<Image> takeMask();

private:
    int m_width;
    int m_height;
    PixelFormat m_format;
    AlphaMode m_alphaMode;
    int m_levelCount;
    std::vector<std::uint8_t> m_bytes;
    std::unique_ptr<Image> m_mask;
};

} // namespace engine
