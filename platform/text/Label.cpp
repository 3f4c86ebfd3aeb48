/*
 * Shows a text as a texture that is painted late. Setters only mark the size or the painting as
 * out of date; `measureContentSize` shapes the text when the size is wanted, and `draw` paints it
 * when the density differs from that of the last painting. A texture set on the sprite goes before
 * the text until `measure` drops it.
 */
#include "platform/text/Label.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Viewport.h"
#include "platform/text/TextRasteriser.h"

namespace engine {
namespace {

std::uint64_t rasterisationCount = 0;
std::uint64_t measurementCount = 0;

TextBitmap rasterise(std::string_view text, const TextStyle& style, float density) {
    ++rasterisationCount;
    return rasteriseText(text, style, density);
}

// Moves only the pixels out; `paint` still reads the bitmap's density and offsets afterwards.
Image takeImage(TextBitmap& bitmap) {
    return {bitmap.width, bitmap.height, PixelFormat::Rgba8888, std::move(bitmap.pixels), AlphaMode::Premultiplied};
}

/// Shifts a transform that only moves, so that `corner` falls on a pixel and each texel covers exactly one.
Affine snapped(Affine toWorld, Point corner, float density) {
    constexpr float kTolerance = 0.001F;
    if (std::abs(toWorld.a - 1) + std::abs(toWorld.b) + std::abs(toWorld.c) + std::abs(toWorld.d - 1) < kTolerance) {
        const Point pixel = toWorld.apply(corner) * density;
        // At density 2, a corner at x = 10.3 lies on pixel 20.6; it is moved by 0.4 / 2 = 0.2 to
        // 10.5, which is pixel 21.
        toWorld.tx += (std::round(pixel.x) - pixel.x) / density;
        toWorld.ty += (std::round(pixel.y) - pixel.y) / density;
    }
    return toWorld;
}

} // namespace

Label::Label(std::string_view text, std::string_view fontName, float fontSize) : m_text(text) {
    m_style.fontName = fontName;
    m_style.fontSize = fontSize;
    measure();
}

template <class T, class Value>
void Label::relayout(T& setting, const Value& value) {
    // An equal value must not reach `measure`, which would also drop a texture that was set on the
    // label.
    if (setting != value) {
        setting = value;
        measure();
    }
}

void Label::setString(std::string_view text) {
    relayout(m_text, text);
}

void Label::setFontName(std::string_view name) {
    relayout(m_style.fontName, name);
}

void Label::setFontSize(float size) {
    relayout(m_style.fontSize, size);
}

void Label::setDimensions(Size dimensions) {
    relayout(m_style.dimensions, dimensions);
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    relayout(m_style.horizontalAlignment, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    relayout(m_style.verticalAlignment, alignment);
}

void Label::measure() {
    // No scale of a visible surface equals 0, so the next drawing of the text paints it again.
    m_paintedDensity = 0;
    Sprite::setTexture(nullptr);
    // A text is often set, then its font and size: it is measured once, when its size is first asked for.
    invalidateContentSize();
}

Size Label::measureContentSize() const {
    const bool isFixed = m_text.empty() || !m_style.dimensions.isEmpty();
    if (isFixed) {
        return m_style.dimensions;
    }
    ++measurementCount;
    return measureText(m_text, m_style);
}

void Label::paint(float density) {
    // Noted even if there turns out to be no ink, so that a text of spaces is not rasterised again
    // on every frame.
    m_paintedDensity = density;
    m_painting = nullptr;
    TextBitmap bitmap = rasterise(m_text, m_style, density);
    if (bitmap.pixels.empty()) {
        return;
    }
    // The function holds copies of all it needs to paint the same pixels again, so it does not
    // depend on the label, which may have changed or ended since.
    m_painting = make<Texture>(takeImage(bitmap), [text = m_text, style = m_style, density] {
        TextBitmap again = rasterise(text, style, density);
        return again.pixels.empty() ? std::nullopt : std::optional(takeImage(again));
    });
    // The bitmap's own density counts here, as it may be lower than the one asked for.
    const Size size = m_painting->getPixelSize() / bitmap.density;
    const Point corner = Point{static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)} / bitmap.density;
    // The bitmap counts y downwards from the top of the box, the node upwards from its bottom.
    // With a content height of 15, a corner at -2 and a painting 20 high, the box starts at 15 + 2
    // - 20 = -3.
    m_paintingBox = {{corner.x, getContentSize().height - corner.y - size.height}, size};
}

void Label::draw(const Affine& toWorld) {
    if (getTexture()) {
        Sprite::draw(toWorld);
        return;
    }
    if (m_text.empty() || !renderer().isProducingPixels()) {
        return;
    }
    const float density = viewport().getScale();
    if (density != m_paintedDensity) {
        paint(density);
    }
    if (!m_painting) {
        return;
    }

    const Material material = materialFor(m_painting);
    Quad quad;
    quad.setRect(m_paintingBox);
    quad.setTextureRect({{}, m_painting->getPixelSize()}, false, m_painting->getPixelSize());
    quad.setColor(material.vertexColor(Colorable::getColor(), Colorable::getOpacity()));
    renderer().drawQuad(material, quad, snapped(toWorld, m_paintingBox.origin, density));
}

std::uint64_t Label::getRasterisationCount() {
    return rasterisationCount;
}

std::uint64_t Label::getMeasurementCount() {
    return measurementCount;
}

} // namespace engine
