/// Small pictures that the drawing tests paint for themselves.
#pragma once

#include "platform/render/SpriteFrame.h"

namespace test {

/// `paint(column, row)` gives a pixel, with alpha multiplied in or not as the mode says.
template <class Paint>
engine::Ref<engine::Texture> paintTexture(int width, int height, Paint paint,
                                          engine::AlphaMode mode = engine::AlphaMode::Straight) {
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const engine::Rgba color = paint(column, row);
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    auto texture =
        engine::make<engine::Texture>(engine::Image(width, height, engine::PixelFormat::Rgba8888, pixels, mode));
    texture->setAntiAliased(false);
    return texture;
}

inline engine::Ref<engine::Texture> plainTexture(engine::Rgba color, int side = 8,
                                                 engine::AlphaMode mode = engine::AlphaMode::Straight) {
    return paintTexture(
        side, side, [color](int, int) { return color; }, mode);
}

/// One picture of 40 x 32 that looks different from every side, stored in the three ways that a sheet may.
struct Badge {
    /// The ink covers 32 x 24 from (2, 6): a framed field with corners of four colours and an F.
    static engine::Rgba pixel(int column, int row) {
        const int x = column - 2;
        const int y = row - 6;
        if (x < 0 || x >= 32 || y < 0 || y >= 24) {
            return {0, 0, 0, 0};
        }
        if ((x < 6 || x >= 26) && (y < 4 || y >= 20)) {
            constexpr engine::Rgba kCorners[] = {{230, 50, 50}, {50, 200, 80}, {60, 110, 250}, {240, 210, 50}};
            return kCorners[(x < 6 ? 0 : 1) + (y < 4 ? 0 : 2)];
        }
        const bool letter = x >= 12 && y >= 6 && y < 18 && (x < 14 || (x < 22 && y < 8) || (x < 18 && y / 2 == 6));
        const bool frame = x < 2 || x >= 30 || y < 2 || y >= 22;
        return letter || frame ? engine::Rgba{255, 255, 255} : engine::Rgba{110, 70, 140};
    }

    /// Untrimmed at x = 0, trimmed at x = 48, trimmed and turned clockwise at x = 88.
    static engine::Rgba sheetPixel(int column, int row) {
        if (column < 48) {
            return pixel(column, row);
        }
        return column < 88 ? pixel(column - 48 + 2, row + 6) : pixel(row + 2, 23 - (column - 88) + 6);
    }

    engine::Ref<engine::Texture> sheet = paintTexture(128, 32, sheetPixel);
    engine::SpriteFrame plain{sheet, engine::FrameGeometry::untrimmed({{}, {40, 32}})};
    engine::SpriteFrame trimmed{sheet, {{{48, 0}, {32, 24}}, false, {-2, -2}, {40, 32}}};
    engine::SpriteFrame rotated{sheet, {{{88, 0}, {32, 24}}, true, {-2, -2}, {40, 32}}};
};

} // namespace test
