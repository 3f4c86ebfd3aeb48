/// Looking at what was drawn: single pixels, two pictures side by side, and reference pictures.
#pragma once

#include "platform/core/Color.h"
#include "platform/render/Image.h"

#include <gtest/gtest.h>

namespace engine {
void PrintTo(const Rgba& color, std::ostream* out);
} // namespace engine

namespace test {

/// Drivers round and filter a little differently, and so do versions of a font rasteriser.
struct Tolerance {
    /// A pixel differs when one of its channels is off by more than this.
    int channel = 4;
    /// The share of the pixels that may differ.
    double share = 0.001;
};

inline constexpr Tolerance kExact{0, 0};
inline constexpr Tolerance kTextTolerance{32, 0.01};

/// Of an Rgb888 or Rgba8888 image, counted from its top left.
engine::Rgba pixelAt(const engine::Image& image, int column, int row);

testing::AssertionResult isNear(engine::Rgba actual, engine::Rgba expected, int tolerance = 2);
testing::AssertionResult looksLike(const engine::Image& actual, const engine::Image& expected,
                                   Tolerance tolerance = {});

/// Compares with tests/pictures/<name>.png, and on failure leaves the picture in the temporary folder.
/// With TOVRA_UPDATE_PICTURES=1 in the environment it writes the reference instead: look at it before committing.
testing::AssertionResult matchesReference(const engine::Image& actual, std::string_view name, Tolerance tolerance = {});

} // namespace test
