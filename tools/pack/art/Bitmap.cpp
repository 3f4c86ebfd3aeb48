/*
 * Measures, crops, turns, shrinks and combines bitmaps. Apart from `paste`, which writes into its
 * own bitmap, the operations leave the source as it is. Pixels are reached through `at`, which
 * checks no bounds, so callers must pass boxes and positions that fit.
 */
#include "tools/pack/art/Bitmap.h"

#include <algorithm>

namespace pack {

bool Bitmap::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

PixelBox Bitmap::findVisibleBox(int pitch) const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 != 0) {
                // Edges snap outwards to the grid: at pitch 4, a visible pixel at x=5 gives left 4
                // and right 8. The box stays inside the bitmap when both sides are multiples of
                // the pitch.
                left = std::min(left, x - x % pitch);
                top = std::min(top, y - y % pitch);
                right = std::max(right, x - x % pitch + pitch);
                bottom = std::max(bottom, y - y % pitch + pitch);
            }
        }
    }
    return right > 0 ? PixelBox{left, top, right - left, bottom - top} : PixelBox{0, 0, width, height};
}

Bitmap Bitmap::cropped(const PixelBox& box) const {
    Bitmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            result.at(x, y) = at(box.x + x, box.y + y);
        }
    }
    return result;
}

Bitmap Bitmap::turnedClockwise() const {
    Bitmap result(height, width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The top row becomes the right column: in a 3 x 2 bitmap, (0, 0) moves to (1, 0).
            result.at(height - 1 - y, x) = at(x, y);
        }
    }
    return result;
}

Bitmap Bitmap::halved() const {
    Bitmap result(width / 2, height / 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [&](int dx, int dy) { return (at(2 * x + dx, 2 * y + dy) >> shift) & 0xFF; };
                // Adding 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128. An odd last
                // row or column is left out.
                result.at(x, y) |= (channel(0, 0) + channel(1, 0) + channel(0, 1) + channel(1, 1) + 2) / 4 << shift;
            }
        }
    }
    return result;
}

void Bitmap::paste(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        for (int column = -border; column < source.width + border; ++column) {
            // Clamping repeats the nearest edge pixel, corners included; the target needs `border`
            // free pixels on each side.
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

} // namespace pack
