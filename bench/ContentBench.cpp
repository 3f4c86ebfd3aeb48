/// Decoding pictures is most of what the start and the opening of a window cost, and rows of some PNG filters cost
/// several times as much to decode as others.
#include "bench/Bench.h"
#include "platform/files/FileSystem.h"
#include "platform/render/ImageCodecs.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <cstdint>
#include <zlib.h>

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkOverhead = 12;
/// Average and Paeth look at the row above and the pixel before for every byte; None, Sub and Up cost next to nothing.
constexpr std::uint8_t kFirstSlowFilter = 3;

/// How many rows of the PNG file need Average or Paeth to be undone.
int slowRowsOf(const std::filesystem::path& path) {
    const engine::Bytes png = engine::readFileBytes(path).value_or(engine::Bytes{});
    const engine::codec::FieldReader file(png);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t pixelSize = 0;
    std::string compressed;
    for (std::size_t at = kSignatureSize; at + 8 <= png.size();) {
        const std::size_t size = file.big(at, 4);
        if (file.holds(at + 4, "IHDR")) {
            width = file.big(at + 8, 4);
            height = file.big(at + 12, 4);
            pixelSize = file.byte(at + 17) == 6 ? 4 : 3;
        } else if (file.holds(at + 4, "IDAT")) {
            compressed.append(reinterpret_cast<const char*>(png.data()) + at + 8, std::min(size, png.size() - at - 8));
        }
        at += size + kChunkOverhead;
    }
    const std::size_t rowSize = width * pixelSize + 1;
    std::string rows(rowSize * height, '\0');
    uLongf rowsSize = rows.size();
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &rowsSize, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK) {
        return static_cast<int>(height);
    }
    int slow = 0;
    for (std::size_t row = 0; row < height; ++row) {
        slow += static_cast<std::uint8_t>(rows[row * rowSize]) >= kFirstSlowFilter;
    }
    return slow;
}

} // namespace

void bench::run() {
    int slowRows = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::contentDir())) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".mask")) {
            slowRows += slowRowsOf(entry.path());
        }
    }
    report("packed pictures: rows filtered by Average or Paeth", static_cast<double>(slowRows), 0);
}
