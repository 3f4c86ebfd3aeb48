/// Decoding pictures is most of what the start and the opening of a window cost, and rows of some PNG filters cost
/// several times as much to decode as others.
#include "bench/Bench.h"
#include "tests/support/Paths.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace {

constexpr std::size_t kSignatureSize = 8;
/// Average and Paeth look at the row above and the pixel before for every byte; None, Sub and Up cost next to nothing.
constexpr std::uint8_t kFirstSlowFilter = 3;

std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        word = word << 8 | static_cast<std::uint8_t>(bytes[i]);
    }
    return word;
}

/// How many rows of the PNG file need Average or Paeth to be undone.
int slowRowsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t pixelSize = 0;
    std::string compressed;
    for (std::size_t at = kSignatureSize; at + 8 <= png.size();) {
        const std::size_t size = wordAt(png, at);
        const std::string type = png.substr(at + 4, 4);
        if (type == "IHDR") {
            width = wordAt(png, at + 8);
            height = wordAt(png, at + 12);
            pixelSize = png[at + 17] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            compressed += png.substr(at + 8, size);
        }
        at += size + 12;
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
