#include "platform/text/TextRasteriser.h"

#include "platform/text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Tried in order for whatever the named font lacks, or when it is not installed.
constexpr const char* kFallbackFamilies = "Noto Sans,Noto Sans Thai,WenQuanYi Micro Hei,sans-serif";

// Line metrics, in font sizes. They are the same for every font, so that a label keeps its height and baseline
// whichever script it shows.
constexpr double kLineHeight = 1.25;
constexpr double kBaseline = 0.98;

constexpr double kHairlineWidth = 0.5;
constexpr double kMaxBitmapSide = 4096;

// Texts and sizes come from the server and from files; these keep Pango's fixed-point sums within range.
constexpr std::size_t kMaxCharacters = 16384;
constexpr double kMaxFontSize = 120;
constexpr double kMaxLength = 100000;
constexpr double kMaxEffectSize = 64;

/// Sizes of a face whose fonts are kept at hand; text whose size changes all the time should not fill the memory.
constexpr std::size_t kMaxSizesKept = 64;

template <auto destroy>
struct Destroy {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<destroy>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

/// Clamps, and takes NaN for the lower limit.
double limited(double value, double lowest, double highest) {
    return value > lowest ? std::min(value, highest) : lowest;
}

PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted metrics make a layout in points valid at every pixel density.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(created, options.get());
        pango_context_set_round_glyph_positions(created, FALSE);
        pango_context_set_language(created, pango_language_from_string("en"));
        return created;
    }();
    return context;
}

bool isInstalled(const std::string& family) {
    return pango_font_map_get_family(pango_context_get_font_map(sharedContext()), family.c_str()) != nullptr;
}

/// Faces that the game names and brings along on a phone, and the installed face that stands in for each here.
constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
    {"Stliti", "Noto Serif-Bold"},
};

std::string standIn(std::string name) {
    for (const auto& [named, installed] : kStandIns) {
        if (name == named) {
            return std::string(installed);
        }
    }
    return name;
}

/// A named font, described twice: with the fallback families, and with the first of them alone. Text that the first
/// family covers is laid out with the second description; both choose the same font for it. The library resolves each
/// new description at each size on short-lived threads of its own, and to measure a font it resolves that font's own
/// description, which is the second one: text that the face covers thus costs one resolution at a size, not two.
struct Face {
    FontDescription withFallbacks;
    FontDescription alone; // null when the first family is not installed
    /// The font of `alone` at each size that has been asked for, which says which characters it covers.
    std::map<double, Owned<PangoFont, g_object_unref>> fonts;
};

Face describeFace(const std::string& fontName) {
    const std::string name = standIn(utf8::sanitised(fontName));
    const Owned<char, g_free> lowered(g_ascii_strdown(name.c_str(), -1));
    const auto says = [&](std::string_view word) {
        return std::string_view(lowered.get()).find(word) != std::string_view::npos;
    };
    // A family that is not installed is left out: asking Fontconfig for it would bring in whatever substitute the
    // machine has, and text would look different from one machine to the next.
    const std::string named = name.substr(0, std::min(name.find('-'), name.find(" Bold")));
    const std::string families = (isInstalled(named) ? named + "," : std::string()) + kFallbackFamilies;
    const std::string first = families.substr(0, families.find(','));

    Face face;
    face.withFallbacks.reset(pango_font_description_new());
    pango_font_description_set_family(face.withFallbacks.get(), families.c_str());
    pango_font_description_set_weight(face.withFallbacks.get(), says("bold") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(face.withFallbacks.get(),
                                     says("italic") ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    if (isInstalled(first)) {
        face.alone.reset(pango_font_description_copy(face.withFallbacks.get()));
        pango_font_description_set_family(face.alone.get(), first.c_str());
    }
    return face;
}

/// Whether the font has a glyph for every character of the text. Control characters take the font of the text
/// around them and need none.
bool covers(PangoFont* font, std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (!g_unichar_iscntrl(character) && !pango_font_has_char(font, character)) {
            return false;
        }
    }
    return true;
}

/// The description to lay the text out with, at `size` points.
const PangoFontDescription* findFont(const std::string& name, double size, std::string_view text) {
    static std::map<std::string, Face> faces;
    auto found = faces.find(name);
    if (found == faces.end()) {
        found = faces.emplace(name, describeFace(name)).first;
    }
    Face& face = found->second;
    PangoFontDescription* font = face.withFallbacks.get();
    if (face.alone) {
        auto alone = face.fonts.find(size);
        if (alone == face.fonts.end()) {
            if (face.fonts.size() == kMaxSizesKept) {
                face.fonts.clear();
            }
            pango_font_description_set_absolute_size(face.alone.get(), size * PANGO_SCALE);
            alone = face.fonts.emplace(size, pango_context_load_font(sharedContext(), face.alone.get())).first;
        }
        if (alone->second && covers(alone->second.get(), text)) {
            font = face.alone.get();
        }
    }
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    return font;
}

/// A rectangle with y downwards that grows around what it is given.
struct Bounds {
    double left = HUGE_VAL;
    double top = HUGE_VAL;
    double right = -HUGE_VAL;
    double bottom = -HUGE_VAL;

    bool isEmpty() const { return left >= right; }
    void include(const Bounds& other) {
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
    }
    Bounds moved(double x, double y) const { return {left + x, top + y, right + x, bottom + y}; }
    Bounds grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

/// A text broken into lines and placed in its box: points, y downwards from the box's top-left corner.
class ShapedText {
public:
    struct Line {
        PangoLayoutLine* glyphs;
        double x;
        double baseline;
    };

    ShapedText(std::string_view text, const TextStyle& style) : m_layout(pango_layout_new(sharedContext())) {
        const double fontSize = limited(style.fontSize, 1, kMaxFontSize);
        const double boxWidth = limited(style.dimensions.width, 0, kMaxLength);
        const double boxHeight = limited(style.dimensions.height, 0, kMaxLength);
        const double lineHeight = fontSize * kLineHeight;

        const std::string clean = utf8::sanitised(text);
        const std::string_view shown = utf8::firstCharacters(clean, kMaxCharacters);
        pango_layout_set_font_description(m_layout.get(), findFont(style.fontName, fontSize, shown));
        pango_layout_set_text(m_layout.get(), shown.data(), static_cast<int>(shown.size()));
        if (boxWidth > 0) {
            wrapAt(boxWidth);
        }

        double widest = 0;
        for (GSList* item = pango_layout_get_lines_readonly(m_layout.get()); item; item = item->next) {
            const double baseline = static_cast<double>(m_lines.size()) * lineHeight + fontSize * kBaseline;
            if (boxHeight > 0 && baseline > boxHeight && !m_lines.empty()) {
                break;
            }
            m_lines.push_back({static_cast<PangoLayoutLine*>(item->data), 0, baseline});
            widest = std::max(widest, widthOf(m_lines.back()));
        }

        const double height = static_cast<double>(m_lines.size()) * lineHeight;
        m_size = {static_cast<float>(boxWidth > 0 ? boxWidth : std::ceil(widest)),
                  static_cast<float>(boxHeight > 0 ? boxHeight : std::ceil(height))};
        for (Line& line : m_lines) {
            line.x = (m_size.width - widthOf(line)) * shareBefore(style.horizontalAlignment);
            line.baseline += (m_size.height - height) * shareBefore(style.verticalAlignment);
        }
    }

    Size getSize() const { return m_size; }
    const std::vector<Line>& getLines() const { return m_lines; }

    Bounds getInk() const {
        Bounds bounds;
        for (const Line& line : m_lines) {
            PangoRectangle ink;
            pango_layout_line_get_extents(line.glyphs, &ink, nullptr);
            if (ink.width > 0 && ink.height > 0) {
                const Bounds extent{0, 0, pango_units_to_double(ink.width), pango_units_to_double(ink.height)};
                bounds.include(
                    extent.moved(line.x + pango_units_to_double(ink.x), line.baseline + pango_units_to_double(ink.y)));
            }
        }
        return bounds;
    }

private:
    /// How much of the spare room lies before the text; both alignments count start, centre, end.
    template <class Alignment>
    static double shareBefore(Alignment alignment) {
        return static_cast<int>(alignment) / 2.0;
    }

    static double widthOf(const Line& line) {
        PangoRectangle logical;
        pango_layout_line_get_extents(line.glyphs, nullptr, &logical);
        return pango_units_to_double(logical.width);
    }

    void wrapAt(double width) {
        pango_layout_set_width(m_layout.get(), pango_units_from_double(width));
        pango_layout_set_wrap(m_layout.get(), PANGO_WRAP_WORD_CHAR);
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(m_layout.get(), attributes.get());
    }

    Owned<PangoLayout, g_object_unref> m_layout;
    std::vector<Line> m_lines;
    Size m_size;
};

/// Stroke and shadow in the painter's terms.
struct Effects {
    explicit Effects(const TextStyle& style) {
        if (style.stroke) {
            strokeWidth = limited(style.stroke->width, kHairlineWidth, kMaxEffectSize);
        }
        if (style.shadow) {
            shadowX = limited(style.shadow->offset.x, -kMaxEffectSize, kMaxEffectSize);
            shadowY = -limited(style.shadow->offset.y, -kMaxEffectSize, kMaxEffectSize);
            shadowBlur = limited(style.shadow->blur, 0, kMaxEffectSize);
            shadowAlpha = limited(style.shadow->opacity / 255.0, 0, 1);
        }
    }

    Bounds around(const Bounds& ink) const {
        Bounds bounds = ink.grown(strokeWidth);
        bounds.include(bounds.moved(shadowX, shadowY).grown(shadowBlur));
        return bounds;
    }

    double strokeWidth = 0;
    double shadowX = 0;
    double shadowY = 0;
    double shadowBlur = 0;
    double shadowAlpha = 0;
};

void setColor(cairo_t* canvas, Color color, double alpha = 1) {
    cairo_set_source_rgba(canvas, color.r / 255.0, color.g / 255.0, color.b / 255.0, alpha);
}

/// Paints the outlined glyphs on a new surface of the bitmap's extent.
Surface paintGlyphs(const ShapedText& text, const TextStyle& style, double strokeWidth, const TextBitmap& bitmap) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
    const Canvas owner(cairo_create(surface.get()));
    cairo_t* canvas = owner.get();
    const double density = bitmap.density;
    cairo_translate(canvas, -bitmap.left, -bitmap.top);
    cairo_scale(canvas, density, density);

    const auto forEachLine = [&](auto paint) {
        for (const ShapedText::Line& line : text.getLines()) {
            // A baseline between two pixel rows would blur every horizontal stem.
            cairo_move_to(canvas, line.x, std::round(line.baseline * density) / density);
            paint(canvas, line.glyphs);
        }
    };
    if (style.stroke) {
        forEachLine(pango_cairo_layout_line_path);
        setColor(canvas, style.stroke->color);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(canvas, 2 * strokeWidth); // the fill covers the inner half
        cairo_stroke(canvas);
    }
    setColor(canvas, style.fillColor);
    forEachLine(pango_cairo_show_layout_line);
    return surface;
}

/// Averages each of `count` samples, `step` bytes apart, with those within `radius` of it.
void blurSamples(unsigned char* samples, int count, std::ptrdiff_t step, int radius) {
    std::vector<int> sums(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + samples[i * step];
    }
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
        samples[i * step] = static_cast<unsigned char>(sum / (2 * radius + 1));
    }
}

void blur(cairo_surface_t* mask, int radius) {
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < height; ++y) {
        blurSamples(data + y * stride, width, 1, radius);
    }
    for (int x = 0; x < width; ++x) {
        blurSamples(data + x, height, stride, radius);
    }
    cairo_surface_mark_dirty(mask);
}

void paintShadowBehind(cairo_surface_t* glyphs, Color color, const Effects& effects, const TextBitmap& bitmap) {
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height));
    const Canvas maskCanvas(cairo_create(mask.get()));
    cairo_set_source_surface(maskCanvas.get(), glyphs, std::round(effects.shadowX * bitmap.density),
                             std::round(effects.shadowY * bitmap.density));
    cairo_paint(maskCanvas.get());
    if (const int radius = static_cast<int>(effects.shadowBlur * bitmap.density); radius > 0) {
        blur(mask.get(), radius);
    }

    const Canvas canvas(cairo_create(glyphs));
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_OVER);
    setColor(canvas.get(), color, effects.shadowAlpha);
    cairo_mask_surface(canvas.get(), mask.get(), 0, 0);
}

std::vector<std::uint8_t> toRgba(cairo_surface_t* surface, const TextBitmap& bitmap) {
    cairo_surface_flush(surface);
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    if (!source) {
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const std::uint32_t argb = source[i / 4];
        pixels[i] = static_cast<std::uint8_t>(argb >> 16);
        pixels[i + 1] = static_cast<std::uint8_t>(argb >> 8);
        pixels[i + 2] = static_cast<std::uint8_t>(argb);
        pixels[i + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
    return pixels;
}

} // namespace

Size measureText(std::string_view text, const TextStyle& style) {
    return ShapedText(text, style).getSize();
}

TextBitmap rasteriseText(std::string_view text, const TextStyle& style, float density) {
    const ShapedText shaped(text, style);
    const Bounds ink = shaped.getInk();
    if (ink.isEmpty() || !(density > 0)) {
        return {};
    }

    // Room for hinting and the snapped baseline, and a clear border for texture filtering.
    constexpr int kBorder = 2;
    const Effects effects(style);
    const Bounds bounds = effects.around(ink);
    const double longestSide = std::max(bounds.right - bounds.left, bounds.bottom - bounds.top);

    TextBitmap bitmap;
    bitmap.density = std::min(density, static_cast<float>((kMaxBitmapSide - 4 * kBorder) / longestSide));
    bitmap.left = static_cast<int>(std::floor(bounds.left * bitmap.density)) - kBorder;
    bitmap.top = static_cast<int>(std::floor(bounds.top * bitmap.density)) - kBorder;
    bitmap.width = static_cast<int>(std::ceil(bounds.right * bitmap.density)) + kBorder - bitmap.left;
    bitmap.height = static_cast<int>(std::ceil(bounds.bottom * bitmap.density)) + kBorder - bitmap.top;

    const Surface surface = paintGlyphs(shaped, style, effects.strokeWidth, bitmap);
    if (style.shadow) {
        paintShadowBehind(surface.get(), style.shadow->color, effects, bitmap);
    }
    bitmap.pixels = toRgba(surface.get(), bitmap);
    return bitmap;
}

} // namespace engine
