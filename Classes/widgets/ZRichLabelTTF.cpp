#include "Classes/widgets/ZRichLabelTTF.h"

#include "platform/core/Log.h"
#include "platform/scene/Director.h"

#include <cmath>

namespace zolta {

using namespace engine;

namespace {

/// A label shrunk further than this is not sharp wherever it stands.
constexpr float kLeastAlignedScale = 0.3F;
constexpr float kShadowBlur = 0.1F;

} // namespace

ZRichLabelTTF::ZRichLabelTTF(std::string_view text, std::string_view fontName, float fontSize, Color color)
    : Label(text, fontName, fontSize) {
    setFillColor(color);
}

void ZRichLabelTTF::setString(std::string_view text) {
    if (text != getString()) {
        Label::setString(text);
        fixPostion();
    }
}

void ZRichLabelTTF::setString(const char* text) {
    if (ENGINE_CHECK(text != nullptr, "Invalid string")) {
        setString(std::string_view(text));
    }
}

void ZRichLabelTTF::setFontName(std::string_view name) {
    if (name != getFontName()) {
        Label::setFontName(name);
        fixPostion();
    }
}

void ZRichLabelTTF::setFontSize(float size) {
    if (size != getFontSize()) {
        Label::setFontSize(size);
        fixPostion();
    }
}

void ZRichLabelTTF::setDimensions(Size dimensions) {
    if (dimensions != getDimensions()) {
        Label::setDimensions(dimensions);
        fixPostion();
    }
}

void ZRichLabelTTF::setHorizontalAlignment(HorizontalAlignment alignment) {
    if (alignment != getHorizontalAlignment()) {
        Label::setHorizontalAlignment(alignment);
        fixPostion();
    }
}

void ZRichLabelTTF::setVerticalAlignment(VerticalAlignment alignment) {
    if (alignment != getVerticalAlignment()) {
        Label::setVerticalAlignment(alignment);
        fixPostion();
    }
}

void ZRichLabelTTF::setStroke(Color color, float width, std::uint8_t opacity) {
    m_stroke = {color, width, opacity};
    enableStroke({color, std::abs(std::trunc(width))});
    fixPostion();
}

void ZRichLabelTTF::setShadow(Color color, Point offset, std::uint8_t opacity) {
    m_shadow = {color, offset, opacity};
    enableShadow({offset, static_cast<float>(opacity), kShadowBlur, color});
    fixPostion();
}

void ZRichLabelTTF::setPosition(Point position) {
    m_requestedPosition = position;
    Label::setPosition(position);
    fixPostion();
}

void ZRichLabelTTF::setRotation(float degrees) {
    Label::setRotation(degrees);
    fixPostion();
}

void ZRichLabelTTF::setParent(Node* parent) {
    Label::setParent(parent);
    fixPostion();
}

void ZRichLabelTTF::onEnter() {
    fixPostion();
    Label::onEnter();
}

void ZRichLabelTTF::contentSizeMeasured() {
    fixPostion();
}

void ZRichLabelTTF::fixPostion() {
    // A text that is still to be measured is put in its place once it has been, so that a text, font and size set in
    // a row are measured once.
    if (isBlank() || isContentSizeStale()) {
        return;
    }
    Label::setPosition(m_requestedPosition);
    // Its parents count too: a pixel's worth of rounding under a tiny scale would send it far off when they grow.
    const Affine toWorld = nodeToWorldTransform();
    if (std::hypot(toWorld.a, toWorld.b) < kLeastAlignedScale ||
        std::hypot(toWorld.c, toWorld.d) < kLeastAlignedScale) {
        return;
    }
    const std::optional<Affine> toNode = toWorld.inverse();
    if (!toNode) {
        return;
    }
    const float scale = director().getContentScale();
    const Point corner{0, getContentSize().height};
    const Point pixel = toWorld.apply(corner) * scale;
    const Point onPixel = Point{std::round(pixel.x), std::round(pixel.y)} / scale;
    Label::setPosition(m_requestedPosition + (toNode->apply(onPixel) - corner));
}

} // namespace zolta
