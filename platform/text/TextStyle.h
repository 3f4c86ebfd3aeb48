/// How a text is laid out and painted. Lengths are in points.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// An outline around the glyphs. Width 0 is a hairline.
struct TextStroke {
    Color color = colors::kBlack;
    float width = 0;

    bool operator==(const TextStroke&) const = default;
};

/// A copy of the outlined glyphs behind them.
struct TextShadow {
    Point offset;        ///< x to the right, y upwards
    float opacity = 255; ///< 0 to 255
    float blur = 0;
    Color color = colors::kBlack;

    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    /// A family name, perhaps with a weight ("Arial-BoldMT"). A font that is not installed gives the default one.
    std::string fontName;
    float fontSize = 12;
    /// The box of the text. Lines wrap at its width; a side of 0 grows with the text.
    Size dimensions;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    Color fillColor;
    std::optional<TextStroke> stroke;
    std::optional<TextShadow> shadow;
};

} // namespace engine
