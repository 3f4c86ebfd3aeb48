/*
 * Decodes image bytes through SDL_image into tightly packed RGB or RGBA pixels, and writes such
 * pixels as PNG. `decodeBitmap` picks one of the two formats by whether the picture can be
 * transparent, converts to it, drops the row padding and multiplies alpha into the colours.
 * Failures come back as values, mostly with the library's own text. Both entry points begin with
 * `initialiseOnce`, whose flag makes threads that arrive together wait for one setup.
 */
#include "platform/render/ImageCodecs.h"

#include <SDL2/SDL_image.h>

#include <climits>
#include <mutex>

namespace engine::codec {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library would otherwise set its codecs up on first use, without a lock.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF); });
}

bool hasTransparency(SDL_Surface& surface) {
    // A paletted surface keeps alpha in its palette entries, where the mask tested below does not
    // show it.
    if (const SDL_Palette* palette = surface.format->palette) {
        for (const SDL_Color& color : std::span(palette->colors, static_cast<std::size_t>(palette->ncolors))) {
            if (color.a != SDL_ALPHA_OPAQUE) {
                return true;
            }
        }
    }
    // An alpha channel counts even if each pixel is opaque, since the pixels are not scanned.
    return surface.format->Amask != 0 || SDL_HasColorKey(&surface);
}

// Sheets are mostly opaque or clear, and both are decided without arithmetic. A span, unlike the vector, does not have
// to be read again after each store of a byte.
void premultiply(std::span<std::uint8_t> rgba) {
    // The bound keeps `rgba[at + 3]` in range; an incomplete last pixel would be left as it is.
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
        const unsigned alpha = rgba[at + 3];
        if (alpha == 0) {
            rgba[at] = rgba[at + 1] = rgba[at + 2] = 0;
        } else if (alpha != 255) {
            for (std::size_t channel = at; channel < at + 3; ++channel) {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) /
                // 255 = 100.
                rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + 127) / 255);
            }
        }
    }
}

} // namespace

Result<Image> decodeBitmap(Bytes bytes) {
    initialiseOnce();
    // `SDL_RWFromConstMem` takes its size as an int, so the cast below needs this limit.
    if (bytes.size() > INT_MAX) {
        return Failure{"it is too large"};
    }
    // `SDL_TRUE` has the library close the stream, also when loading fails. The stream does not
    // copy `bytes`.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    SDL_FreeSurface);
    if (!surface) {
        return Failure{IMG_GetError()};
    }
    const bool transparent = hasTransparency(*surface);
    // `RGBA32` means the byte order R, G, B, A on any processor, which `premultiply` relies on to
    // find alpha.
    const Uint32 wanted = transparent ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    if (surface->format->format != wanted) {
        // The conversion is finished before `reset` frees the old surface that it reads from.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), wanted, 0));
        if (!surface) {
            return Failure{SDL_GetError()};
        }
    }

    const PixelFormat format = transparent ? PixelFormat::Rgba8888 : PixelFormat::Rgb888;
    // Rows are copied one by one because a surface may pad them: 5 RGB pixels take 15 bytes, while
    // the pitch may be 16.
    const std::size_t rowSize = imageByteCount(format, surface->w, 1);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowSize * static_cast<std::size_t>(surface->h));
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        pixels.insert(pixels.end(), row, row + rowSize);
    }
    // The TIFF reader has multiplied alpha in already.
    if (transparent && !isTiff(bytes)) {
        premultiply(pixels);
    }
    return Image(surface->w, surface->h, format, std::move(pixels),
                 transparent ? AlphaMode::Premultiplied : AlphaMode::Straight);
}

std::optional<Failure> writePng(const Image& image, const std::string& path) {
    initialiseOnce();
    const bool hasAlpha = image.getFormat() == PixelFormat::Rgba8888;
    if (!hasAlpha && image.getFormat() != PixelFormat::Rgb888) {
        return Failure{"only 8-bit RGB and RGBA can be written"};
    }
    const int pixelSize = hasAlpha ? 4 : 3;
    // The surface only borrows the pixels, and is only read.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.getBytes().data()),
                                                             image.getWidth(), image.getHeight(), pixelSize * CHAR_BIT,
                                                             image.getWidth() * pixelSize,
                                                             hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    // `IMG_SavePNG` returns zero on success. A null surface is caught first and not passed on.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        return Failure{IMG_GetError()};
    }
    return std::nullopt;
}

} // namespace engine::codec
