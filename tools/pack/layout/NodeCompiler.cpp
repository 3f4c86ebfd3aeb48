/*
 * Turns a tree of expanded elements into the tree of nodes that gets encoded. `compileNode` finds
 * the rule for an element and takes the attributes it knows away from it, so whatever remains at
 * the end is a mistake. Placement is worked out from several attributes together, while the others
 * are read one by one according to a table. Both ways fill one `Properties`, where a later setting
 * replaces an earlier one, so the order of the steps decides which value wins. Children are
 * compiled the same way, one level deeper.
 */
#include "tools/pack/layout/NodeCompiler.h"

#include "tools/pack/frame/Files.h"
#include "tools/pack/layout/AttributeValues.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

using Id = engine::PropertyId;
namespace layout_class = engine::layout_class;

/// Decides the default anchor, place and size; see docs/layouts.md.
enum class Family { Thing, Area };

// `className` is what the node gets unless the element has a `class` attribute. `attributes` is a
// list separated by spaces, and its order is the order in which the attributes are applied.
struct ElementRule {
    std::string_view name;
    std::string_view className;
    Family family;
    std::string_view attributes; ///< Besides those of every node.
};

// `at`, `pin`, `anchor`, `size`, `name` and `class` are missing here because they are taken
// separately.
constexpr std::string_view kCommonAttributes = "tag z visible scale rotation";

// Where both are listed, `color` stands before `opacity`, so that an explicit opacity replaces the
// one that came with the colour. Names used here must also be in `kAttributes`.
constexpr ElementRule kElements[] = {
    {"layout", layout_class::kLayer, Family::Area, "touch"},
    {"node", layout_class::kNode, Family::Area, ""},
    {"layer", layout_class::kLayer, Family::Area, "touch"},
    {"color", layout_class::kColorLayer, Family::Area, "color opacity blend touch"},
    {"menu", layout_class::kMenu, Family::Area, "touch"},
    {"scroll", layout_class::kScrollView, Family::Area, "direction bounce clip touch content"},
    {"table", "ZTableView", Family::Area, "direction bounce clip touch"},
    {"sprite", layout_class::kSprite, Family::Thing, "frame color opacity flip blend"},
    {"nine", layout_class::kNineSlice, Family::Thing, "frame insets color opacity"},
    {"progress", layout_class::kProgressTimer, Family::Thing, "frame percent color opacity flip blend"},
    {"particles", layout_class::kParticles, Family::Thing, ""},
    {"label", layout_class::kLabel, Family::Thing, "text font font-size color opacity align stroke shadow"},
    {"button", layout_class::kButton, Family::Thing,
     "on frame frame-down frame-off text font font-size color color-down color-off stroke shadow label-anchor "
     "enabled zoom"},
    {"edit", layout_class::kEditBox, Family::Thing,
     "text placeholder font font-size color placeholder-color max-length password"},
    {"slider", layout_class::kSlider, Family::Thing, "on range value enabled"},
};

// Selects how `addAttribute` reads the text. A kind without a case there would set nothing.
enum class Kind {
    Text,
    Number,
    Flag,
    Pair,
    Lengths,
    Anchor,
    Color,
    Insets,
    Stroke,
    Shadow,
    Flip,
    Blend,
    Direction,
    Callback
};

struct AttributeRule {
    std::string_view name;
    Id id;
    Kind kind;
};

// `value` and `percent` share one property, which works because no element takes both. For a
// stroke or a shadow the id is that of the colour; the measure goes to a second property.
constexpr AttributeRule kAttributes[] = {
    {"tag", Id::Tag, Kind::Number},
    {"z", Id::ZOrder, Kind::Number},
    {"visible", Id::Visible, Kind::Flag},
    {"scale", Id::Scale, Kind::Pair},
    {"rotation", Id::Rotation, Kind::Number},
    {"frame", Id::DisplayFrame, Kind::Text},
    {"frame-down", Id::HighlightedFrame, Kind::Text},
    {"frame-off", Id::DisabledFrame, Kind::Text},
    {"insets", Id::Insets, Kind::Insets},
    {"flip", Id::Flip, Kind::Flip},
    {"blend", Id::BlendFunc, Kind::Blend},
    {"color", Id::Color, Kind::Color},
    {"color-down", Id::HighlightedColor, Kind::Color},
    {"color-off", Id::DisabledColor, Kind::Color},
    {"opacity", Id::Opacity, Kind::Number},
    {"text", Id::String, Kind::Text},
    {"font", Id::FontName, Kind::Text},
    {"font-size", Id::FontSize, Kind::Number},
    {"align", Id::Alignment, Kind::Anchor},
    {"stroke", Id::StrokeColor, Kind::Stroke},
    {"shadow", Id::ShadowColor, Kind::Shadow},
    {"label-anchor", Id::LabelAnchor, Kind::Anchor},
    {"placeholder", Id::Placeholder, Kind::Text},
    {"placeholder-color", Id::PlaceholderColor, Kind::Color},
    {"max-length", Id::MaxLength, Kind::Number},
    {"password", Id::Password, Kind::Flag},
    {"direction", Id::Direction, Kind::Direction},
    {"bounce", Id::Bounce, Kind::Flag},
    {"clip", Id::Clip, Kind::Flag},
    {"content", Id::ContainerSize, Kind::Lengths},
    {"range", Id::Range, Kind::Pair},
    {"value", Id::Value, Kind::Number},
    {"percent", Id::Value, Kind::Number},
    {"zoom", Id::ZoomOnTouch, Kind::Flag},
    {"enabled", Id::Enabled, Kind::Flag},
    {"touch", Id::TouchEnabled, Kind::Flag},
    {"on", Id::Callback, Kind::Callback},
};

/// For the elements that take the attribute.
constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {{"font-size", "12"}, {"direction", "v"}};

const ElementRule* findRule(std::string_view name) {
    const auto* rule = std::ranges::find(kElements, name, &ElementRule::name);
    return rule != std::end(kElements) ? rule : nullptr;
}

// Replaces a backslash followed by n, as typed in the XML, with one real line break.
std::string withLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

/// The properties of one node. Setting one again replaces it.
class Properties {
public:
    void setText(Id id, std::string text) { m_byId[id] = {id, std::move(text)}; }

    template <typename... Numbers>
    void setNumbers(Id id, Numbers... numbers) {
        // The cast lets callers pass flags, remainders and doubles alike. The text stays empty,
        // just as `setText` leaves the numbers unset.
        m_byId[id] = {id, {}, {static_cast<float>(numbers)...}};
    }

    void setPair(Id id, NumberPair pair) { setNumbers(id, pair[0], pair[1]); }

    void setLengths(Id id, const LengthPair& pair) {
        setNumbers(id, pair[0].fraction, pair[0].offset, pair[1].fraction, pair[1].offset);
    }

    // The map sorts by id, so the result does not depend on the order in which attributes were
    // written or set.
    std::vector<engine::LayoutProperty> inOrder() const {
        std::vector<engine::LayoutProperty> properties;
        for (const auto& entry : m_byId) {
            properties.push_back(entry.second);
        }
        return properties;
    }

private:
    std::map<Id, engine::LayoutProperty> m_byId;
};

// An opacity inside the colour goes to the node's one opacity property, whichever colour it came
// with. Elements without an `opacity` attribute therefore reject it.
void addColor(Properties& properties, Id id, const Attribute& attribute, bool takesOpacity) {
    const ColorValue color = readColor(attribute);
    properties.setNumbers(id, color.rgb[0], color.rgb[1], color.rgb[2]);
    if (color.opacity) {
        if (!takesOpacity) {
            reject(attribute, "a colour without an opacity");
        }
        properties.setNumbers(Id::Opacity, *color.opacity);
    }
}

void addInsets(Properties& properties, const Attribute& attribute) {
    const auto sides = readNumbers(attribute);
    const std::size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) {
        reject(attribute, "one, two or four numbers");
    }
    // The remainders repeat a short list: 4 alone gives 4, 4, 4, 4, and 4, 8 gives 4, 8, 4, 8. The
    // check above also keeps a count of 0 away from the remainder.
    properties.setNumbers(Id::Insets, sides[0], sides[1 % count], sides[2 % count], sides[3 % count]);
}

/// A stroke or a shadow is a colour, a space and a measure. Sets the colour and gives the measure.
Attribute addEffectColor(Properties& properties, Id id, const Attribute& attribute, std::string defaultMeasure) {
    const auto space = attribute.value.find(' ');
    const ColorValue color = readColor({attribute.name, attribute.value.substr(0, space), attribute.place});
    // Opacity comes first and is 255 when absent: the colour 255, 128, 0 becomes #FFFF8000.
    properties.setText(id, fmt::format("#{:02X}{:02X}", color.opacity.value_or(255), fmt::join(color.rgb, "")));
    // Name and place are kept, so that a mistake in the measure still points at the original
    // attribute.
    return {attribute.name, space != std::string::npos ? attribute.value.substr(space) : std::move(defaultMeasure),
            attribute.place};
}

// The name has to be in `kAttributes`, as the result of the search is used unchecked. Callers pass
// names from the element rules, which all have an entry.
void addAttribute(Properties& properties, const Attribute& attribute, bool takesOpacity) {
    const AttributeRule& rule = *std::ranges::find(kAttributes, attribute.name, &AttributeRule::name);
    switch (rule.kind) {
    case Kind::Text:
        return properties.setText(rule.id, withLineBreaks(attribute.value));
    case Kind::Callback:
        // Trailing colons are cut off: "onClose:" becomes "onClose". With nothing but colons,
        // `npos + 1` is 0 and the text is empty.
        return properties.setText(rule.id, attribute.value.substr(0, attribute.value.find_last_not_of(':') + 1));
    case Kind::Number:
        return properties.setNumbers(rule.id, readNumber(attribute));
    case Kind::Flag:
        return properties.setNumbers(rule.id, readFlag(attribute));
    case Kind::Pair:
        return properties.setPair(rule.id, readPair(attribute));
    case Kind::Lengths:
        return properties.setLengths(rule.id, readLengths(attribute));
    case Kind::Anchor:
        return properties.setPair(rule.id, readAnchor(attribute));
    case Kind::Color:
        return addColor(properties, rule.id, attribute, takesOpacity);
    case Kind::Insets:
        return addInsets(properties, attribute);
    case Kind::Stroke: {
        const double width = readNumber(addEffectColor(properties, rule.id, attribute, "1"));
        return properties.setText(Id::StrokeSize, fmt::format("{}", width));
    }
    case Kind::Shadow: {
        const NumberPair offset = readPair(addEffectColor(properties, rule.id, attribute, "1,-1"));
        return properties.setText(Id::ShadowOffset, fmt::format("{},{}", offset[0], offset[1]));
    }
    case Kind::Flip: {
        // The position in the list serves as two bits, so its order matters: "y" is 2 and gives 0,
        // 1, while "xy" is 3 and gives 1, 1. Directions work likewise.
        const std::size_t axes = readChoice(attribute, {"none", "x", "y", "xy"});
        return properties.setNumbers(rule.id, axes % 2, axes / 2);
    }
    case Kind::Direction: {
        const std::size_t axes = readChoice(attribute, {"none", "h", "v", "both"});
        return properties.setNumbers(rule.id, axes % 2, axes / 2);
    }
    case Kind::Blend:
        // Called only to check the value; the property keeps the text itself.
        readChoice(attribute, {"add", "multiply", "screen", "erase"});
        return properties.setText(rule.id, attribute.value);
    }
}

void addPlacement(Properties& properties, Element& element, Family family) {
    const auto at = element.take("at");
    const auto pin = element.take("pin");
    const auto anchor = element.take("anchor");
    const auto size = element.take("size");

    // A pin alone also serves as the node's own anchor, so a node pinned to a corner has that same
    // corner on it. An explicit anchor wins over the pin. A label's text follows the side, until
    // an `align` attribute, applied later, replaces it.
    if (anchor || pin) {
        const NumberPair side = readAnchor(anchor ? *anchor : *pin);
        properties.setPair(Id::Anchor, side);
        if (element.name == "label") {
            properties.setPair(Id::Alignment, side);
        }
    } else if (family == Family::Thing) {
        properties.setPair(Id::Anchor, {0.5, 0.5});
        if (element.name == "label") {
            properties.setPair(Id::Alignment, {0.5, 0.5});
        }
    }

    if (at || pin || family == Family::Thing) {
        LengthPair position = at ? readLengths(*at) : LengthPair{};
        // A thing with neither `at` nor `pin` sits in the parent's middle, at the fraction 0.5
        // both ways. With `at` alone the origin is 0, and with both, `at` is an offset from the
        // pinned point: pin 1, 1 and at -10, -10 give the fraction 1 and the offset -10 on both
        // axes.
        const double unpinned = at ? 0 : 0.5;
        const NumberPair origin = pin ? readAnchor(*pin) : NumberPair{unpinned, unpinned};
        position[0].fraction += origin[0];
        position[1].fraction += origin[1];
        properties.setLengths(Id::Position, position);
    }

    // A placed `node` without a size is a mere point and gets no size property. Other areas fill
    // their parent.
    const bool isPoint = element.name == "node" && (at || pin);
    if (size) {
        properties.setLengths(Id::Size, readLengths(*size));
    } else if (element.name == "layout") {
        // A wider screen centres it between the side frames.
        properties.setLengths(Id::Size, {Length{0, 480}, Length{0, 320}});
    } else if (family == Family::Area && !isPoint) {
        properties.setLengths(Id::Size, {Length{1, 0}, Length{1, 0}});
    }
}

} // namespace

bool isNodeElement(std::string_view name) {
    return findRule(name) != nullptr;
}

engine::LayoutNode compileNode(Element element, int depth) {
    const ElementRule* rule = findRule(element.name);
    if (rule == nullptr) {
        throw Mistake(element.place, fmt::format("<{}> is neither an element nor a template", element.name));
    }
    // The root counts as depth 1. The limit also bounds the recursion here and in the encoder.
    if (depth > engine::kMaxLayoutDepth) {
        throw Mistake(element.place, "the nodes are nested too deeply");
    }
    // Expansion removes this attribute when a template's slot accepts the element, so one still
    // present found no slot.
    if (const Attribute* slot = element.find("slot")) {
        throw Mistake(slot->place, fmt::format("there is no slot \"{}\" here", slot->value));
    }

    engine::LayoutNode node;
    const auto className = element.take("class");
    // `class` replaces only the class name; the element's own rule still decides its attributes
    // and defaults.
    node.className = className ? className->value : rule->className;
    node.memberName = element.take("name").value_or(Attribute{}).value;

    Properties properties;
    addPlacement(properties, element, rule->family);
    const bool takesOpacity = rule->attributes.find("opacity") != std::string_view::npos;
    if (element.name == "color") {
        // Set before the attributes are read, so that an opacity given there replaces it. Without
        // a colour the layer starts fully transparent.
        properties.setNumbers(Id::Opacity, element.find("color") != nullptr ? 255 : 0);
    }
    for (const std::string& name : splitWords(fmt::format("{} {}", kCommonAttributes, rule->attributes))) {
        const auto* fallback = std::ranges::find_if(kDefaults, [&](const auto& entry) { return entry.first == name; });
        if (const auto attribute = element.take(name)) {
            addAttribute(properties, *attribute, takesOpacity);
        } else if (fallback != std::end(kDefaults)) {
            // The default passes through the same reading as a written value, and only for
            // elements that list the attribute.
            addAttribute(properties, {name, std::string(fallback->second), element.place}, takesOpacity);
        }
    }
    // Known attributes were taken above, so this catches misspelled ones and those of other
    // elements.
    element.expectNoAttributes();
    node.properties = properties.inOrder();

    for (Element& child : element.children) {
        node.children.push_back(compileNode(std::move(child), depth + 1));
    }
    return node;
}

} // namespace pack
