/// The properties that a layout can set on a node.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// In the order in which they are applied. Each comment names the accessor that reads the value.
enum class PropertyId : std::uint8_t {
    Tag,              ///< asInt
    ZOrder,           ///< asInt
    Visible,          ///< asFlag
    DisplayFrame,     ///< LayoutReader::findFrame; a button's normal background
    HighlightedFrame, ///< LayoutReader::findFrame
    DisabledFrame,    ///< LayoutReader::findFrame
    Insets,           ///< numbers: left, top, right, bottom
    FontName,         ///< text
    FontSize,         ///< asNumber; before stroke and shadow, which a label of the game enlarges
    StrokeColor,      ///< asArgb; the text is "#aarrggbb"
    StrokeSize,       ///< textAsPoint().x
    ShadowColor,      ///< asArgb
    ShadowOffset,     ///< textAsPoint
    Alignment,        ///< asPoint: the side of the box as an anchor
    Scale,            ///< asPoint
    Size,             ///< asSize(parent)
    ContainerSize,    ///< asSize(the view's size)
    Rotation,         ///< asNumber
    Anchor,           ///< asPoint
    Position,         ///< asPosition(parent)
    Flip,             ///< asFlag(0) for x, asFlag(1) for y
    BlendFunc,        ///< the text is "add", "multiply", "screen" or "erase"
    Color,            ///< asColor; a button's normal title colour
    HighlightedColor, ///< asColor
    DisabledColor,    ///< asColor
    PlaceholderColor, ///< asColor
    Opacity,          ///< asByte
    LabelAnchor,      ///< asPoint
    Placeholder,      ///< text
    MaxLength,        ///< asInt
    Password,         ///< asFlag
    Direction,        ///< asFlag(0) for horizontal, asFlag(1) for vertical
    Bounce,           ///< asFlag
    Clip,             ///< asFlag
    Range,            ///< numbers: minimum, maximum
    Value,            ///< asNumber: a slider's value or a progress timer's percentage
    ZoomOnTouch,      ///< asFlag
    Enabled,          ///< asFlag
    TouchEnabled,     ///< asFlag
    String,           ///< text; it comes late, so that a label is rendered once, with its final style
    Callback,         ///< text
};

/// The name under which a layout file stores a property.
std::string_view getPropertyName(PropertyId id);
std::optional<PropertyId> findPropertyId(std::string_view name);

struct LayoutProperty {
    /// Whole numbers are exact up to here, and a file holds nothing larger.
    static constexpr float kNumberLimit = 1 << 24;

    PropertyId id{};
    std::string text{};
    std::array<float, 4> numbers{};

    float asNumber() const { return numbers[0]; }
    int asInt() const { return static_cast<int>(numbers[0]); }
    bool asFlag(std::size_t index = 0) const { return numbers.at(index) != 0; }
    std::uint8_t asByte(std::size_t index = 0) const;
    Color asColor() const { return {asByte(0), asByte(1), asByte(2)}; }
    /// The text after its first character as a hexadecimal number; six digits therefore give opacity 0.
    Rgba asArgb() const;
    Point asPoint() const { return {numbers[0], numbers[1]}; }
    /// The text as one decimal number, or as two with a comma between them.
    Point textAsPoint() const;

    /// Two lengths, each a fraction of `whole` and an offset.
    Point asPosition(Size whole) const;
    Size asSize(Size whole) const;
};

} // namespace engine
