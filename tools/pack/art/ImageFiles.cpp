#include "tools/pack/art/ImageFiles.h"

#include <cairo.h>
#include <cstdio>
#include <jpeglib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace pack {
namespace {

constexpr int kJpegQuality = 92;
constexpr uint32_t kOpaque = 0xFF000000;

std::string encodePngAs(const Bitmap& bitmap, cairo_format_t format) {
    // Cairo only reads the pixels, but has no surface for constant ones.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, format, bitmap.width, bitmap.height, bitmap.width * 4);
    std::string png;
    const auto append = [](void* text, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), size);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return png;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = bitmap.width;
    encoder.image_height = bitmap.height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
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
            const int reach = bitmap.at(x, y) >> 24 == 0 ? 3 : 0;
            uint32_t sums[4] = {};
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, bitmap.height - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, bitmap.width - 1); ++column) {
                    for (int channel = 0; channel < 4; ++channel) {
                        sums[channel] += (bitmap.at(column, row) >> 8 * channel) & 0xFF;
                    }
                }
            }
            for (int channel = 0; channel < 3 && sums[3] > 0; ++channel) {
                colour.at(x, y) |= std::min(sums[channel] * 255 / sums[3], 255u) << 8 * channel;
            }
        }
    }
    return colour;
}

Bitmap maskOf(Bitmap bitmap) {
    for (uint32_t& pixel : bitmap.pixels) {
        pixel = kOpaque | (pixel >> 24) * 0x010101;
    }
    return bitmap;
}

std::string encodeEtc1(const Bitmap& bitmap, const Place& place) {
    std::string folder = (std::filesystem::temp_directory_path() / "tovra-pack-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        throw Mistake(place, "no temporary folder can be made");
    }
    std::string tool = "etc1tool";
    std::string source = folder + "/image.png";
    writeFile(source, encodePngAs(straightColourOf(bitmap), CAIRO_FORMAT_RGB24));
    char* const arguments[] = {tool.data(), source.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    const bool isMade = posix_spawnp(&child, tool.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                        waitpid(child, &status, 0) == child && status == 0 &&
                        std::filesystem::exists(folder + "/image.pkm");
    std::string pkm = isMade ? readFile(folder + "/image.pkm") : "";
    std::filesystem::remove_all(folder);
    if (!isMade) {
        throw Mistake(place, "etc1tool failed or is not installed");
    }
    return pkm;
}

} // namespace

std::string encodePng(const Bitmap& bitmap) {
    return encodePngAs(bitmap, CAIRO_FORMAT_ARGB32);
}

void writeImage(Output& output, const std::string& name, const Bitmap& bitmap, const Place& place) {
    if (name.ends_with(".png")) {
        output.write(name, encodePng(bitmap));
    } else if (name.ends_with(".jpg")) {
        output.write(name, encodeJpeg(bitmap));
    } else if (name.ends_with(".pkm")) {
        output.write(name, encodeEtc1(bitmap, place));
        if (!bitmap.isOpaque()) {
            output.write(Path(name).replace_extension(".mask").string(),
                         encodePngAs(maskOf(bitmap), CAIRO_FORMAT_RGB24));
        }
    } else {
        throw Mistake(place, "the name of a picture ends with .png, .jpg or .pkm");
    }
}

void writeImageForBothScreens(Output& output, const std::string& name, const Bitmap& bitmap, const Place& place) {
    writeImage(output, name, bitmap, place);
    const size_t extension = name.find('.', name.rfind('/') + 1);
    writeImage(output, std::string(name).insert(extension, "_ld"), bitmap.halved(), place);
}

} // namespace pack
