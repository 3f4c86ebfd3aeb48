/// The framework's label: outline and shadow, a colour that fills the glyphs instead of tinting them, and a top-left
/// corner that is kept on a whole pixel.
#pragma once

#include "platform/text/Label.h"

namespace zolta {

class ZRichLabelTTF : public engine::Label {
public:
    /// What `setStroke` was last given.
    struct Stroke {
        engine::Color color = engine::colors::kBlack;
        float size = 0;
        std::uint8_t opacity = 0;
    };
    /// What `setShadow` was last given.
    struct Shadow {
        engine::Color color = engine::colors::kBlack;
        engine::Point offset;
        std::uint8_t opacity = 0;
    };

    ZRichLabelTTF() = default;
    ZRichLabelTTF(std::string_view text, std::string_view fontName, float fontSize,
                  engine::Color color = engine::colors::kWhite);

    void setString(std::string_view text) override;
    /// Refuses null.
    void setString(const char* text);
    void setFontName(std::string_view name) override;
    void setFontSize(float size) override;
    void setDimensions(engine::Size dimensions) override;
    void setHorizontalAlignment(engine::HorizontalAlignment alignment) override;
    void setVerticalAlignment(engine::VerticalAlignment alignment) override;

    /// The fill colour. The sprite's tint stays white.
    engine::Color getColor() const override { return getStyle().fillColor; }
    void setColor(engine::Color color) override { setFillColor(color); }
    /// Only the top colour is used.
    void setGradientColor(engine::Color top, engine::Color /*bottom*/) { setColor(top); }

    /// The width is cut to a whole number, and 0 is a hairline. The opacity is only kept.
    void setStroke(engine::Color color, float width, std::uint8_t opacity);
    const Stroke& getStroke() const { return m_stroke; }

    void setShadow(engine::Color color, engine::Point offset, std::uint8_t opacity);
    /// Down and to the right by `size`.
    void setShadow(float size, engine::Color color, std::uint8_t opacity) { setShadow(color, {size, -size}, opacity); }
    const Shadow& getShadow() const { return m_shadow; }

    /// `getPosition` gives the aligned position, which is up to half a pixel from this one.
    void setPosition(engine::Point position) override;
    void setRotation(float degrees) override;
    void setParent(engine::Node* parent) override;
    void onEnter() override;

    /// Moves the label from its requested position to the nearest one that puts its top-left corner on a pixel.
    void fixPostion();

protected:
    void contentSizeMeasured() override;

private:
    engine::Point m_requestedPosition;
    Stroke m_stroke;
    Shadow m_shadow;
};

} // namespace zolta
