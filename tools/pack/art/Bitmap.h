/// Pixels in memory: premultiplied 0xAARRGGBB words, rows from the top, as Cairo keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pack {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    bool isOpaque() const;

    /// The smallest box on a grid of that pitch that holds every visible pixel; the whole bitmap when it is blank.
    PixelBox findVisibleBox(int pitch) const;

    Bitmap cropped(const PixelBox& box) const;
    Bitmap turnedClockwise() const;
    Bitmap halved() const;

    /// Copies `source` to (x, y) and repeats its edge `border` times, so that filtering never meets a neighbour.
    void paste(const Bitmap& source, int x, int y, int border);

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

} // namespace pack
