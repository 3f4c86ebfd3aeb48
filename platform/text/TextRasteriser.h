/// Shapes and paints text. One source file a platform stands behind this header; main thread only.
#pragma once

#include "platform/text/TextStyle.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// A painted text. It covers the ink, which may be less than the text's box or reach out of it (stroke, shadow,
/// stacked marks).
struct TextBitmap {
    int width = 0;
    int height = 0;
    /// Where the bitmap's top-left corner lies, in pixels right of and below the top-left corner of the box.
    int left = 0;
    int top = 0;
    /// Pixels per point; less than was asked for if the bitmap would have been too large for a texture.
    float density = 1;
    /// Premultiplied RGBA, top row first. Empty when there is no ink.
    std::vector<std::uint8_t> pixels;
};

/// The size of the text's box in whole points. It depends neither on the pixel density nor on stroke and shadow.
/// Bytes that are not UTF-8 are left out.
Size measureText(std::string_view text, const TextStyle& style);

/// Paints the text at `density` pixels per point. Lines that do not fit a box of fixed height are left out, except for
/// the first.
TextBitmap rasteriseText(std::string_view text, const TextStyle& style, float density);

} // namespace engine
