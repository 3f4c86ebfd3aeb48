/*
 * Translates property ids to and from the names used in layout files, and decodes the text and
 * numbers of a property into colours, points and sizes. Malformed text gives zeros instead of an
 * error, so callers have nothing to check.
 */
#include "platform/layout/LayoutProperty.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

struct NamedProperty {
    PropertyId id;
    std::string_view name;
};

// Names are compared exactly, including case and the spaces in such names as "Stroke Color".
constexpr NamedProperty kProperties[] = {
    {PropertyId::Tag, "tag"},
    {PropertyId::ZOrder, "zOrder"},
    {PropertyId::Visible, "visible"},
    {PropertyId::DisplayFrame, "displayFrame"},
    {PropertyId::HighlightedFrame, "highlightedFrame"},
    {PropertyId::DisabledFrame, "disabledFrame"},
    {PropertyId::Insets, "insets"},
    {PropertyId::FontName, "fontName"},
    {PropertyId::FontSize, "fontSize"},
    {PropertyId::StrokeColor, "Stroke Color"},
    {PropertyId::StrokeSize, "Stroke Size"},
    {PropertyId::ShadowColor, "Shadow Color"},
    {PropertyId::ShadowOffset, "Shadow Offset"},
    {PropertyId::Alignment, "alignment"},
    {PropertyId::Scale, "scale"},
    {PropertyId::Size, "size"},
    {PropertyId::ContainerSize, "containerSize"},
    {PropertyId::Rotation, "rotation"},
    {PropertyId::Anchor, "anchor"},
    {PropertyId::Position, "position"},
    {PropertyId::Flip, "flip"},
    {PropertyId::BlendFunc, "blendFunc"},
    {PropertyId::Color, "color"},
    {PropertyId::HighlightedColor, "highlightedColor"},
    {PropertyId::DisabledColor, "disabledColor"},
    {PropertyId::PlaceholderColor, "placeholderColor"},
    {PropertyId::Opacity, "opacity"},
    {PropertyId::LabelAnchor, "labelAnchor"},
    {PropertyId::Placeholder, "placeholder"},
    {PropertyId::MaxLength, "maxLength"},
    {PropertyId::Password, "password"},
    {PropertyId::Direction, "direction"},
    {PropertyId::Bounce, "bounce"},
    {PropertyId::Clip, "clip"},
    {PropertyId::Range, "range"},
    {PropertyId::Value, "value"},
    {PropertyId::ZoomOnTouch, "zoomOnTouch"},
    {PropertyId::Enabled, "enabled"},
    {PropertyId::TouchEnabled, "touchEnabled"},
    {PropertyId::String, "string"},
    {PropertyId::Callback, "callback"},
};
// Stops the build when an id is added before Callback without a row here. Callback must stay the
// last id for the count to be right.
static_assert(std::size(kProperties) == static_cast<std::size_t>(PropertyId::Callback) + 1);

} // namespace

std::string_view getPropertyName(PropertyId id) {
    // The id must have a row, because the result of the search is used directly.
    return std::ranges::find(kProperties, id, &NamedProperty::id)->name;
}

std::optional<PropertyId> findPropertyId(std::string_view name) {
    const auto* entry = std::ranges::find(kProperties, name, &NamedProperty::name);
    return entry != std::end(kProperties) ? std::optional(entry->id) : std::nullopt;
}

std::uint8_t LayoutProperty::asByte(std::size_t index) const {
    // Limits first, then cuts off the fraction: 300 gives 255, -5 gives 0 and 127.9 gives 127. An
    // index above 3 throws.
    return static_cast<std::uint8_t>(std::clamp(numbers.at(index), 0.0F, 255.0F));
}

Rgba LayoutProperty::asArgb() const {
    std::uint32_t value = 0;
    // An empty text has no first character to skip. If no digits follow, or the number exceeds 32
    // bits, the value stays 0.
    if (!text.empty()) {
        std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    }
    const auto byteAt = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    // The text has alpha first, the result has it last: "#80ff4000" gives red 255, green 64, blue
    // 0 and alpha 128.
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

Point LayoutProperty::textAsPoint() const {
    const auto numberAt = [this](std::size_t start) {
        const double number = parseDouble(std::string_view(text).substr(start));
        // Written so that NaN fails the comparison too and becomes 0, like a number beyond the
        // limit.
        return std::abs(number) <= kNumberLimit ? static_cast<float>(number) : 0;
    };
    const std::size_t comma = text.find(',');
    // "3,-2" gives 3 and -2; "2" gives 2 and 0.
    return {numberAt(0), comma != std::string::npos ? numberAt(comma + 1) : 0};
}

Point LayoutProperty::asPosition(Size whole) const {
    // The numbers 0.5, -10, 1, 0 in a whole of 200 by 100 give 90 and 100.
    return {numbers[0] * whole.width + numbers[1], numbers[2] * whole.height + numbers[3]};
}

Size LayoutProperty::asSize(Size whole) const {
    const Point extent = asPosition(whole);
    // A negative offset can outweigh the fraction: 0.1 of 200 less 30 is -10, which becomes 0.
    return {std::max(extent.x, 0.0F), std::max(extent.y, 0.0F)};
}

} // namespace engine
