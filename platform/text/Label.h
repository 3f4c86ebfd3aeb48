/// A sprite that shows a text.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/text/TextStyle.h"

#include <cstdint>
#include <string_view>

namespace engine {

/// The content size is always that of the text: a change is measured when the size is next asked for, by a layout or
/// the drawing, and painted at the next drawing, at the pixel density of the surface. Setting a value that the label
/// has costs nothing. Stroke and shadow reach out of the content size. The sprite's colour tints all of it, stroke
/// included; the fill colour is that of the glyphs alone.
///
/// A frame or texture that is set on a label is shown instead of the text, until the text or its layout changes.
class Label : public Sprite {
public:
    static constexpr std::string_view kDefaultFont = "Helvetica";
    static constexpr float kDefaultFontSize = 12;

    explicit Label(std::string_view text = {}, std::string_view fontName = kDefaultFont,
                   float fontSize = kDefaultFontSize);

    const std::string& getString() const { return m_text; }
    virtual void setString(std::string_view text);

    const std::string& getFontName() const { return m_style.fontName; }
    virtual void setFontName(std::string_view name);
    float getFontSize() const { return m_style.fontSize; }
    virtual void setFontSize(float size);

    /// Lines wrap at the width; a side of 0 grows with the text.
    Size getDimensions() const { return m_style.dimensions; }
    virtual void setDimensions(Size dimensions);
    HorizontalAlignment getHorizontalAlignment() const { return m_style.horizontalAlignment; }
    virtual void setHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment getVerticalAlignment() const { return m_style.verticalAlignment; }
    virtual void setVerticalAlignment(VerticalAlignment alignment);

    void setFillColor(Color color) { restyle(m_style.fillColor, color); }
    void enableStroke(const TextStroke& stroke) { restyle(m_style.stroke, std::optional(stroke)); }
    void enableShadow(const TextShadow& shadow) { restyle(m_style.shadow, std::optional(shadow)); }

    const TextStyle& getStyle() const { return m_style; }

    /// Whether there is neither a text nor a picture to show.
    bool isBlank() const { return m_text.empty() && !getTexture(); }

    void draw(const Affine& toWorld) override;

    /// How many texts all labels have painted so far.
    static std::uint64_t getRasterisationCount();
    /// How many texts all labels have measured so far.
    static std::uint64_t getMeasurementCount();

private:
    template <class T>
    void restyle(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            m_paintedDensity = 0;
        }
    }
    template <class T, class Value>
    void relayout(T& setting, const Value& value);
    void measure();
    Size measureContentSize() const override;
    void paint(float density);

    std::string m_text;
    TextStyle m_style;

    Ref<Texture> m_painting;
    /// Where the painting lies in the node's space.
    Rect m_paintingBox;
    /// 0 while the painting is out of date.
    float m_paintedDensity = 0;
};

} // namespace engine
