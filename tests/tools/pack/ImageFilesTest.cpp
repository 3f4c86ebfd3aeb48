#include "tools/pack/art/ImageFiles.h"
#include "platform/render/Image.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

/// The bytes that the game keeps for a premultiplied bitmap: straight colour and back loses nothing at 8 bits.
std::vector<std::uint8_t> expectedBytes(const Bitmap& bitmap, bool withAlpha) {
    std::vector<std::uint8_t> bytes;
    for (const uint32_t pixel : bitmap.pixels) {
        for (const int shift : {16, 8, 0}) {
            bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
        if (withAlpha) {
            bytes.push_back(static_cast<std::uint8_t>(pixel >> 24));
        }
    }
    return bytes;
}

/// Two rows alike, a ramp and noise with a clear pixel, so that the encoder takes each of its filters.
uint32_t alphaAt(int x, int y) {
    if (y < 2) {
        return static_cast<uint32_t>(30 * x + 20);
    }
    return y == 2 ? static_cast<uint32_t>(10 * x + 100) : x == 6 ? 0 : static_cast<uint32_t>(x * 97 + 13) % 256;
}

TEST(ImageFilesTest, APngGivesTheGameBackTheExactPixels) {
    Bitmap translucent(7, 4);
    Bitmap opaque(7, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 7; ++x) {
            const uint32_t alpha = alphaAt(x, y);
            const uint32_t value = y < 3 ? alpha / 2 : alpha * (static_cast<uint32_t>(x * 53 + 7) % 256) / 255;
            translucent.at(x, y) = alpha << 24 | value << 16 | (value / 2) << 8 | (alpha - value / 3);
            opaque.at(x, y) = 0xFF000000 | value << 16 | (255 - value) << 8 | static_cast<uint32_t>(x * 36);
        }
    }
    for (const auto& [bitmap, format] :
         {std::pair{translucent, engine::PixelFormat::Rgba8888}, std::pair{opaque, engine::PixelFormat::Rgb888}}) {
        const std::string png = encodePng(bitmap);
        const auto image =
            engine::Image::decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, "a.png");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getFormat(), format);
        EXPECT_EQ(image->getWidth(), 7);
        EXPECT_EQ(image->getHeight(), 4);
        EXPECT_THAT(image->getBytes(),
                    testing::ElementsAreArray(expectedBytes(bitmap, format == engine::PixelFormat::Rgba8888)));
    }
}

} // namespace
} // namespace pack
