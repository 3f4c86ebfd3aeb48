/*
 * Encodes bitmaps as PNG, JPEG or ETC1 and hands the bytes to an `Output` under a name whose
 * extension picks the format. PNG is assembled here from filtered rows, zlib and hand-made chunks,
 * JPEG goes through libjpeg, and ETC1 is made by running `etc1tool` on a temporary PNG. Bitmaps
 * hold premultiplied colour while PNG wants it straight, so the colour is divided by alpha on the
 * way. ETC1 has no alpha, which is why a translucent bitmap also yields a grey mask.
 */
#include "tools/pack/art/ImageFiles.h"

#include <cstdio>
#include <jpeglib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace pack {
namespace {

constexpr int kJpegQuality = 92;
constexpr uint32_t kOpaque = 0xFF000000;

// PNG stores its numbers with the most significant byte first, whatever the order of the machine.
void appendWord(std::string& out, uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) {
        out += static_cast<char>(word >> shift);
    }
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendWord(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type).append(data);
    // The checksum covers the type and the data but not the length, so `start` is taken after the
    // length is written.
    appendWord(png,
               crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), static_cast<uInt>(png.size() - start)));
}

/// The bytes of one row as the file holds them before filtering: straight colour, with alpha when it is kept.
void appendRow(std::string& row, const Bitmap& bitmap, int y, bool keepsAlpha) {
    for (int x = 0; x < bitmap.width; ++x) {
        const uint32_t pixel = bitmap.at(x, y);
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const uint32_t channel = (pixel >> shift) & 0xFF;
            // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. A clear pixel becomes 0, which also avoids dividing by zero. Without
            // alpha the channel is copied unchanged, so the caller must pass colour that is opaque
            // or already straight.
            const uint32_t straight = !keepsAlpha ? channel : alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha;
            row += static_cast<char>(straight);
        }
        if (keepsAlpha) {
            row += static_cast<char>(alpha);
        }
    }
}

/// The sum of the bytes taken as signed, which tells which filter is likely to compress best.
unsigned long costOf(std::string_view filtered) {
    unsigned long cost = 0;
    for (const char byte : filtered) {
        // A byte of 0xFF counts as 1, not 255, because a small negative difference is as good as a
        // small positive one.
        cost += static_cast<unsigned long>(std::abs(static_cast<int>(static_cast<signed char>(byte))));
    }
    return cost;
}

/// Each row is left as it is or filtered by Sub or Up, whichever looks smallest. Paeth, which general encoders mostly
/// choose for drawn art, takes the game far longer to undo at every start, and makes these files no smaller.
std::string encodePngAs(const Bitmap& bitmap, bool keepsAlpha) {
    const size_t pixelSize = keepsAlpha ? 4 : 3;
    std::string filtered;
    // PNG defines the row above the first as zeros, so Up leaves the first row unchanged.
    std::string previous(static_cast<size_t>(bitmap.width) * pixelSize, '\0');
    std::string row;
    std::string sub;
    std::string up;
    for (int y = 0; y < bitmap.height; ++y) {
        row.clear();
        appendRow(row, bitmap, y, keepsAlpha);
        sub = row;
        up = row;
        for (size_t i = 0; i < row.size(); ++i) {
            // Sub takes away the same channel of the pixel to the left, hence the step of
            // `pixelSize`; the first pixel has no left neighbour and stays as it is. Differences
            // wrap modulo 256, as the decoder expects.
            sub[i] = static_cast<char>(row[i] - (i >= pixelSize ? row[i - pixelSize] : 0));
            up[i] = static_cast<char>(row[i] - previous[i]);
        }
        const std::pair<char, const std::string*> choices[] = {{0, &row}, {1, &sub}, {2, &up}};
        // Of equal costs the first wins, so an unfiltered row is preferred to a filtered one.
        const auto& [type, bytes] =
            *std::ranges::min_element(choices, {}, [](const auto& choice) { return costOf(*choice.second); });
        // Each row starts with the number of its filter, which the decoder needs to undo it.
        filtered += type;
        filtered += *bytes;
        // Filters refer to the unfiltered row above, so `row` is what is kept, not the filtered
        // bytes. This must come after the append, since `bytes` may point at `row`.
        std::swap(previous, row);
    }

    // `size` goes in as the capacity and comes back as the length used, to which the buffer is
    // then cut.
    uLongf size = compressBound(static_cast<uLong>(filtered.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(filtered.data()),
                  static_cast<uLong>(filtered.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("a picture could not be compressed");
    }
    compressed.resize(size);

    std::string header;
    appendWord(header, static_cast<uint32_t>(bitmap.width));
    appendWord(header, static_cast<uint32_t>(bitmap.height));
    header += {8, keepsAlpha ? '\6' : '\2', 0, 0, 0}; // 8 bits a channel, RGBA or RGB, no interlacing
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

// Alpha is dropped and the premultiplied colour is written as it stands, so translucent pixels
// look as if they lay on black.
std::string encodeJpeg(const Bitmap& bitmap) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows, so `bytes` and `size` are valid
    // only after `jpeg_finish_compress`, and the buffer must be released with `free`.
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = bitmap.width;
    encoder.image_height = bitmap.height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before, and the quality after,
    // because this call would overwrite it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row;
    for (int y = 0; y < bitmap.height; ++y) {
        row.clear();
        for (int x = 0; x < bitmap.width; ++x) {
            for (const int shift : {16, 8, 0}) {
                row.push_back(static_cast<JSAMPLE>(bitmap.at(x, y) >> shift));
            }
        }
        JSAMPROW rowStart = row.data();
        jpeg_write_scanlines(&encoder, &rowStart, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

/// Colour that is not premultiplied. Each clear pixel takes the mean of what is visible near it: ETC1 blocks and
/// filtering mix clear pixels with their neighbours, and black there would show as a dark fringe.
Bitmap straightColourOf(const Bitmap& bitmap) {
    Bitmap colour(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // A visible pixel uses itself alone; a clear one looks at up to 7 x 7 pixels, cut off
            // at the edges of the bitmap.
            const int reach = bitmap.at(x, y) >> 24 == 0 ? 3 : 0;
            uint32_t sums[4] = {};
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, bitmap.height - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, bitmap.width - 1); ++column) {
                    for (int channel = 0; channel < 4; ++channel) {
                        sums[channel] += (bitmap.at(column, row) >> 8 * channel) & 0xFF;
                    }
                }
            }
            // Dividing by the sum of alpha weights the mean by visibility: a lone neighbour with
            // alpha 128 and red 128 gives 128 * 255 / 128 = 255. If nothing near is visible, the
            // sum is 0 and the pixel stays black.
            for (int channel = 0; channel < 3 && sums[3] > 0; ++channel) {
                colour.at(x, y) |= std::min(sums[channel] * 255 / sums[3], 255u) << 8 * channel;
            }
        }
    }
    return colour;
}

Bitmap maskOf(Bitmap bitmap) {
    for (uint32_t& pixel : bitmap.pixels) {
        // The multiplication copies alpha into all three channels: 0x80 becomes 0xFF808080.
        pixel = kOpaque | (pixel >> 24) * 0x010101;
    }
    return bitmap;
}

std::string encodeEtc1(const Bitmap& bitmap, const Place& place) {
    std::string folder = (std::filesystem::temp_directory_path() / "tovra-pack-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `folder` holds the real name from here on.
    if (!mkdtemp(folder.data())) {
        throw Mistake(place, "no temporary folder can be made");
    }
    std::string tool = "etc1tool";
    std::string source = folder + "/image.png";
    writeFile(source, encodePngAs(straightColourOf(bitmap), false));
    char* const arguments[] = {tool.data(), source.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The order matters: there is a child to wait for only if the spawn succeeded. A status of 0
    // means that the tool exited normally with code 0.
    const bool isMade = posix_spawnp(&child, tool.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                        waitpid(child, &status, 0) == child && status == 0 &&
                        std::filesystem::exists(folder + "/image.pkm");
    std::string pkm = isMade ? readFile(folder + "/image.pkm") : "";
    // The result is already in memory, and removing the folder before the throw clears it away on
    // failure too.
    std::filesystem::remove_all(folder);
    if (!isMade) {
        throw Mistake(place, "etc1tool failed or is not installed");
    }
    return pkm;
}

} // namespace

std::string encodePng(const Bitmap& bitmap) {
    return encodePngAs(bitmap, !bitmap.isOpaque());
}

void writeImage(Output& output, const std::string& name, const Bitmap& bitmap, const Place& place) {
    if (name.ends_with(".png")) {
        output.write(name, encodePng(bitmap));
    } else if (name.ends_with(".jpg")) {
        output.write(name, encodeJpeg(bitmap));
    } else if (name.ends_with(".pkm")) {
        output.write(name, encodeEtc1(bitmap, place));
        if (!bitmap.isOpaque()) {
            // The mask holds PNG bytes despite its extension; it is opaque, so it is written
            // without alpha.
            output.write(Path(name).replace_extension(".mask").string(), encodePngAs(maskOf(bitmap), false));
        }
    } else {
        throw Mistake(place, "the name of a picture ends with .png, .jpg or .pkm");
    }
}

void writeImageForBothScreens(Output& output, const std::string& name, const Bitmap& bitmap, const Place& place) {
    writeImage(output, name, bitmap, place);
    // The search starts after the last slash, so a dot in a folder name is ignored: "a.b/icon.png"
    // gives "a.b/icon_ld.png". `writeImage` has already refused names without a known extension,
    // so a dot is found.
    const size_t extension = name.find('.', name.rfind('/') + 1);
    writeImage(output, std::string(name).insert(extension, "_ld"), bitmap.halved(), place);
}

} // namespace pack
