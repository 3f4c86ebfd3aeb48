/*
 * Renders a drawing's SVG into a bitmap. `rasterise` first replaces each marked emoji with a data
 * address holding a PNG of its glyph, drawn by Pango, and then lets librsvg paint the whole
 * document. Both painters work through `paintOn`, which makes Cairo draw straight into the
 * bitmap's pixels.
 */
#include "tools/pack/art/Rasteriser.h"

#include "tools/pack/art/ImageFiles.h"
#include "tools/pack/frame/Files.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <memory>

namespace pack {
namespace {

/// The emoji font holds bitmaps of 136 x 128 pixels for this size; any other would be resampled twice.
constexpr int kEmojiFontPixels = 109;
constexpr int kEmojiSide = 136;

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

std::unique_ptr<cairo_t, decltype(&cairo_destroy)> paintOn(Bitmap& bitmap) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface, so only ours is dropped. The pixels
    // still belong to the bitmap, which must outlive the context and not be resized meanwhile.
    cairo_surface_destroy(surface);
    return {context, cairo_destroy};
}

Bitmap drawEmoji(const std::string& emoji, const Place& place) {
    Bitmap bitmap(kEmojiSide, kEmojiSide);
    const auto context = paintOn(bitmap);
    const Owned<PangoLayout> layout(pango_cairo_create_layout(context.get()), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string("Noto Color Emoji");
    pango_font_description_set_absolute_size(font, kEmojiFontPixels * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // An empty text has width 0, and several emoji side by side are wider than one glyph, for
    // which 2 pixels of slack are allowed.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || width == 0 || width > kEmojiSide + 2) {
        throw Mistake(place, fmt::format("\"{}\" is not one emoji of the font Noto Color Emoji", emoji));
    }
    // At whole pixels, so that the glyph's bitmap is not resampled.
    const int left = (kEmojiSide - width) / 2;
    const int top = (kEmojiSide - height) / 2;
    cairo_move_to(context.get(), left, top);
    pango_cairo_show_layout(context.get(), layout.get());
    return bitmap;
}

const std::string& addressOfEmoji(const std::string& emoji, const Place& place) {
    thread_local std::map<std::string, std::string> addresses;
    // References into a `std::map` survive later insertions, so the result stays valid while this
    // thread lives. If drawing throws, the entry stays empty and the next call tries again.
    std::string& address = addresses[emoji];
    if (address.empty()) {
        const std::string png = encodePng(drawEmoji(emoji, place));
        gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        address = std::string("data:image/png;base64,") + base64;
        g_free(base64);
    }
    return address;
}

} // namespace

Bitmap rasterise(const Drawing& drawing) {
    std::string svg;
    bool isEmoji = false;
    // The marks come in pairs, so the pieces alternate between plain SVG and emoji, starting with
    // SVG: text, mark, emoji, mark, text gives three pieces, of which the second is the emoji.
    for (const std::string& piece : split(drawing.svg, kEmojiMark)) {
        svg += isEmoji ? addressOfEmoji(piece, drawing.place) : piece;
        isEmoji = !isEmoji;
    }

    Bitmap bitmap(drawing.width * kPixelsPerPoint, drawing.height * kPixelsPerPoint);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // The second call is skipped if loading failed, so `error` comes from the step that went
    // wrong. The context is a temporary that is gone before `bitmap` is returned.
    if (!handle || !rsvg_handle_render_document(handle.get(), paintOn(bitmap).get(), &viewport, &error)) {
        // The message is copied out before the error that owns its text is freed.
        const std::string message = fmt::format("{} cannot be drawn: {}", drawing.name, error->message);
        g_error_free(error);
        throw Mistake(drawing.place, message);
    }
    return bitmap;
}

} // namespace pack
