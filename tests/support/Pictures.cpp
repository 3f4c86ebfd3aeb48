/*
 * Compares pictures pixel by pixel, allowing a difference per channel and a share of pixels that
 * exceed it. `matchesReference` loads the stored picture by name and leaves the comparison to
 * `looksLike`. When TOVRA_UPDATE_PICTURES is 1, it writes the reference instead and compares
 * nothing.
 */
#include "tests/support/Pictures.h"

#include "tests/support/Paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

// GoogleTest finds this by the namespace of the type, and uses it wherever it prints a colour, as
// in `isNear`.
void engine::PrintTo(const Rgba& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace test {

using engine::Image;
using engine::Rgba;

namespace {

// The largest difference in any one channel, not the sum: (10, 0, 0, 255) and (7, 2, 0, 255) are 3
// apart.
int distance(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool isUpdatingReferences() {
    const char* setting = std::getenv("TOVRA_UPDATE_PICTURES");
    return setting && std::string_view(setting) == "1";
}

} // namespace

Rgba pixelAt(const Image& image, int column, int row) {
    const engine::PixelFormat format = image.getFormat();
    // Skips the full rows above and then the pixels to the left, taking rows to be stored without
    // gaps. At four bytes a pixel and a width of 10, column 3 of row 2 begins at byte 80 + 12 =
    // 92.
    const auto pixel =
        image.getBytes().subspan(imageByteCount(format, image.getWidth(), row) + imageByteCount(format, column, 1));
    // Any format but Rgba8888 is read as three bytes of colour and counts as opaque.
    return {pixel[0], pixel[1], pixel[2], format == engine::PixelFormat::Rgba8888 ? pixel[3] : std::uint8_t{255}};
}

// The message names both colours even on success, which lets `looksLike` borrow it.
testing::AssertionResult isNear(Rgba actual, Rgba expected, int tolerance) {
    return testing::AssertionResult(distance(actual, expected) <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

testing::AssertionResult looksLike(const Image& actual, const Image& expected, Tolerance tolerance) {
    const int width = actual.getWidth();
    const int height = actual.getHeight();
    // Must come first, since the loop reads both pictures at the same coordinates.
    if (width != expected.getWidth() || height != expected.getHeight()) {
        return testing::AssertionFailure() << fmt::format("the picture is {} x {}, not {} x {}", width, height,
                                                          expected.getWidth(), expected.getHeight());
    }
    int differing = 0;
    std::string first;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Rgba seen = pixelAt(actual, column, row);
            const Rgba wanted = pixelAt(expected, column, row);
            // The count rises only for pixels beyond the channel tolerance, and only the first of
            // them is described.
            if (distance(seen, wanted) > tolerance.channel && ++differing == 1) {
                first = fmt::format(", the first at ({}, {}): {}", column, row, isNear(seen, wanted).message());
            }
        }
    }
    // The share is of the whole area: 0.01 of 480 x 320 lets 1536 pixels differ. A share of 0 lets
    // none.
    return testing::AssertionResult(differing <= tolerance.share * width * height)
           << differing << " pixels differ" << first;
}

testing::AssertionResult matchesReference(const Image& actual, std::string_view name, Tolerance tolerance) {
    const std::filesystem::path reference = sourceDir() / "tests/pictures" / fmt::format("{}.png", name);
    if (isUpdatingReferences()) {
        std::filesystem::create_directories(reference.parent_path());
        // Succeeds whenever the file could be written, whatever the picture shows.
        return testing::AssertionResult(actual.savePng(reference)) << "writing " << reference;
    }
    const auto expected = Image::load(reference.string());
    auto result = expected ? looksLike(actual, *expected, tolerance)
                           : testing::AssertionFailure() << "no reference; TOVRA_UPDATE_PICTURES=1 writes it";
    if (!result) {
        // Named after the reference, so the next failure of the same picture overwrites it:
        // "style-guide-2x" is kept as "tovra-style-guide-2x.png".
        const auto kept = std::filesystem::temp_directory_path() / ("tovra-" + reference.filename().string());
        actual.savePng(kept);
        result << "\n  expected " << reference << "\n  drawn    " << kept;
    }
    return result;
}

} // namespace test
