/*
 * Creates labels, controls and scrolling views and turns the properties of a layout into calls on
 * them. A loader makes a bare node first and then receives its properties one by one in
 * applyProperty. Each override handles the ids it knows and returns true; other ids go on to the
 * base loader, whose answer is passed back. The loaders here keep no state of their own, so
 * whatever must last from one property to the next is read back from the node. Several cases
 * therefore count on properties arriving in the order of PropertyId.
 */
#include "platform/layout/ControlLoaders.h"

#include "platform/controls/EditBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TableView.h"
#include "platform/layout/LayoutReader.h"
#include "platform/text/Label.h"

namespace engine {
namespace {

/// What a label and a button's title have in common: font, stroke and shadow.
bool applyTextStyle(Label& label, const LayoutProperty& property) {
    // Colour and width, or colour and offset, arrive as separate properties. Each starts from the
    // style the label already has, so that the second one doesn't reset what the first one set;
    // defaults stand in when there is none yet.
    TextStroke stroke = label.getStyle().stroke.value_or(TextStroke{});
    TextShadow shadow = label.getStyle().shadow.value_or(TextShadow{});
    switch (property.id) {
    case PropertyId::FontName:
        label.setFontName(property.text);
        return true;
    case PropertyId::FontSize:
        label.setFontSize(property.asNumber());
        return true;
    case PropertyId::StrokeColor:
        stroke.color = property.asArgb().color();
        label.enableStroke(stroke);
        return true;
    case PropertyId::StrokeSize:
        // A width is one number, so "2" gives 2 and the second number of "2,3" is ignored.
        stroke.width = property.textAsPoint().x;
        label.enableStroke(stroke);
        return true;
    case PropertyId::ShadowColor:
        shadow.color = property.asArgb().color();
        // The shadow keeps the alpha byte as its opacity, while the stroke above takes only the
        // colour: "#80ff0000" gives a red shadow of opacity 128.
        shadow.opacity = property.asArgb().a;
        label.enableShadow(shadow);
        return true;
    case PropertyId::ShadowOffset:
        shadow.offset = property.textAsPoint();
        label.enableShadow(shadow);
        return true;
    default:
        // False tells the caller that the id is not about text style, so it can try its base
        // loader.
        return false;
    }
}

// Maps an anchor coordinate to one of three sides. Only exactly 0.5, which a float holds without
// rounding, is the centre: 0 and 0.49 give `low`, 0.51 and 1 give `high`.
template <class Alignment>
Alignment alignmentAt(float share, Alignment low, Alignment high) {
    if (share == 0.5F) {
        return Alignment::Center;
    }
    return share < 0.5F ? low : high;
}

// Ids that name neither the highlighted nor the disabled state mean the normal one, which is how
// DisplayFrame and Color get there.
ControlState stateOf(PropertyId id) {
    if (id == PropertyId::HighlightedFrame || id == PropertyId::HighlightedColor) {
        return ControlState::Highlighted;
    }
    const bool disabled = id == PropertyId::DisabledFrame || id == PropertyId::DisabledColor;
    return disabled ? ControlState::Disabled : ControlState::Normal;
}

// Both flags give Both and neither gives None, so a layout can switch scrolling off with two
// zeros.
ScrollDirection directionOf(bool horizontal, bool vertical) {
    if (horizontal) {
        return vertical ? ScrollDirection::Both : ScrollDirection::Horizontal;
    }
    return vertical ? ScrollDirection::Vertical : ScrollDirection::None;
}

} // namespace

Ref<Node> LabelLoader::createNode(const LoadContext&) {
    return make<Label>();
}

bool LabelLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    // The cast to a reference throws std::bad_cast if the node is not a Label, so a loader must
    // only be given nodes of the kind it creates.
    auto& label = dynamic_cast<Label&>(node);
    switch (property.id) {
    case PropertyId::String:
        label.setString(property.text);
        return true;
    case PropertyId::Size:
        // The size is relative to the parent: the numbers 0.5, 10, 0, 30 in a parent of 200 by 100
        // give 110 by 30.
        label.setDimensions(property.asSize(context.parentSize));
        return true;
    case PropertyId::Alignment: {
        const Point side = property.asPoint();
        label.setHorizontalAlignment(alignmentAt(side.x, HorizontalAlignment::Left, HorizontalAlignment::Right));
        // The vertical axis points up, so 0 is the bottom and 1 the top.
        label.setVerticalAlignment(alignmentAt(side.y, VerticalAlignment::Bottom, VerticalAlignment::Top));
        return true;
    }
    default:
        // The style is tried first, and the base loader sees the property only if it was not one
        // of the style ids.
        return applyTextStyle(label, property) || NodeLoader::applyProperty(node, property, context);
    }
}

bool ControlLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& control = dynamic_cast<Control&>(node);
    switch (property.id) {
    case PropertyId::Enabled:
        control.setEnabled(property.asFlag());
        return true;
    case PropertyId::Callback:
        // The name is stored even when the owner has no handler for it. In that case no handler is
        // set, but the property still counts as handled.
        control.setCallbackName(property.text);
        if (auto callback = context.reader.findCallback(property.text)) {
            // A slider calls its handler when the value changes, any other control when a touch
            // ends inside it.
            const bool isSlider = dynamic_cast<Slider*>(&control) != nullptr;
            control.setHandler(isSlider ? ControlEvent::ValueChanged : ControlEvent::TouchUpInside,
                               std::move(callback));
        }
        return true;
    default:
        return LayerLoader::applyProperty(node, property, context);
    }
}

Ref<Node> ButtonLoader::createNode(const LoadContext&) {
    return make<Button>();
}

void ButtonLoader::applyProperties(Node& node, const LayoutNode& description, const LoadContext& context) {
    auto& button = dynamic_cast<Button&>(node);
    // The loading flag must enclose both the properties and the fallback size below, since the
    // size is part of what the layout of the button depends on. Edit boxes inherit this method and
    // go through the same steps.
    button.setLoading(true);
    ControlLoader::applyProperties(node, description, context);
    // Runs after the properties, when the normal background is known. A layout that gives no size,
    // or a size of zero by zero, gets the size of that background.
    if (button.getPreferredSize() == Size{}) {
        button.setPreferredSize(button.getBackgroundSpriteForState(ControlState::Normal)->getContentSize());
    }
    button.setLoading(false);
}

bool ButtonLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& button = dynamic_cast<Button&>(node);
    switch (property.id) {
    case PropertyId::DisplayFrame:
    case PropertyId::HighlightedFrame:
    case PropertyId::DisabledFrame:
        // A frame that is not found leaves the background as it was, and the property still counts
        // as handled.
        if (const Ref<SpriteFrame> frame = context.reader.findFrame(property.text)) {
            button.setBackgroundSpriteFrameForState(frame, stateOf(property.id));
        }
        return true;
    case PropertyId::Color:
    case PropertyId::HighlightedColor:
    case PropertyId::DisabledColor:
        button.setTitleColorForState(property.asColor(), stateOf(property.id));
        return true;
    case PropertyId::String:
        button.setTitleForState(property.text, ControlState::Normal);
        return true;
    case PropertyId::Size:
        button.setPreferredSize(property.asSize(context.parentSize));
        return true;
    case PropertyId::LabelAnchor:
        button.setLabelAnchor(property.asPoint());
        return true;
    case PropertyId::ZoomOnTouch:
        button.setZoomOnTouch(property.asFlag());
        return true;
    default: {
        // Font, stroke and shadow go to the label of the normal state only. If that title is
        // missing or is not a Label, the property goes straight to the control's loader.
        auto* title = dynamic_cast<Label*>(button.getTitleLabelForState(ControlState::Normal));
        return (title && applyTextStyle(*title, property)) || ControlLoader::applyProperty(node, property, context);
    }
    }
}

Ref<Node> EditBoxLoader::createNode(const LoadContext&) {
    return make<EditBox>(Size{}, nullptr);
}

// Text, font and colour ids are caught here before ButtonLoader could apply them to the button's
// title. Backgrounds, size, stroke and shadow still take the button's path.
bool EditBoxLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& box = dynamic_cast<EditBox&>(node);
    switch (property.id) {
    case PropertyId::String:
        box.setText(property.text);
        return true;
    case PropertyId::Placeholder:
        box.setPlaceholder(property.text);
        return true;
    case PropertyId::FontName:
        box.setFontName(property.text);
        return true;
    case PropertyId::FontSize:
        // The fraction is cut off here, so 14.7 becomes 14, whereas a label takes the size as it
        // is.
        box.setFontSize(property.asInt());
        return true;
    case PropertyId::Color:
        box.setFontColor(property.asColor());
        return true;
    case PropertyId::PlaceholderColor:
        box.setPlaceholderColor(property.asColor());
        return true;
    case PropertyId::MaxLength:
        box.setMaxLength(property.asInt());
        return true;
    case PropertyId::Password:
        // A zero flag sets None explicitly instead of leaving the input flag alone.
        box.setInputFlag(property.asFlag() ? InputFlag::Password : InputFlag::None);
        return true;
    default:
        return ButtonLoader::applyProperty(node, property, context);
    }
}

Ref<Node> SliderLoader::createNode(const LoadContext&) {
    return make<Slider>(nullptr, nullptr, nullptr);
}

bool SliderLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& slider = dynamic_cast<Slider&>(node);
    switch (property.id) {
    case PropertyId::Range:
        // Range precedes Value in PropertyId, so the limits are in place when the value is set.
        slider.setRange(property.numbers[0], property.numbers[1]);
        return true;
    case PropertyId::Value:
        slider.setValue(property.asNumber());
        return true;
    default:
        return ControlLoader::applyProperty(node, property, context);
    }
}

Ref<Node> ScrollViewLoader::createNode(const LoadContext&) {
    return make<ScrollView>();
}

bool ScrollViewLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& view = dynamic_cast<ScrollView&>(node);
    switch (property.id) {
    case PropertyId::Size:
        view.setViewSize(property.asSize(context.parentSize));
        // Without a ContainerSize the content is as large as the view. Size must be applied before
        // ContainerSize, or this line would overwrite the container's own size.
        view.setContainerSize(view.getViewSize());
        return true;
    case PropertyId::ContainerSize:
        // The fractions refer to the view, not to the parent: in a view of 300 by 200 the numbers
        // 1, 0, 2, 0 give a container of 300 by 400.
        view.setContainerSize(property.asSize(view.getViewSize()));
        // The content starts at 0 horizontally and at the minimum offset vertically, which is
        // asked for only once the new container size is set.
        view.setContentOffset({0, view.getMinOffset().y});
        return true;
    case PropertyId::Direction:
        view.setDirection(directionOf(property.asFlag(0), property.asFlag(1)));
        return true;
    case PropertyId::Bounce:
        view.setBounceable(property.asFlag());
        return true;
    case PropertyId::Clip:
        view.setClipping(property.asFlag());
        return true;
    default:
        return LayerLoader::applyProperty(node, property, context);
    }
}

Node& ScrollViewLoader::getChildHolder(Node& node) {
    // Table views inherit this, so the children a layout gives them go into the container as well.
    return *dynamic_cast<ScrollView&>(node).getContainer();
}

Ref<Node> TableViewLoader::createNode(const LoadContext&) {
    return make<TableView>(Size{});
}

bool TableViewLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    switch (property.id) {
    case PropertyId::Size: // The container's size is the table's own business.
        dynamic_cast<TableView&>(node).setViewSize(property.asSize(context.parentSize));
        return true;
    case PropertyId::Color:
    case PropertyId::Opacity:
    case PropertyId::BlendFunc:
        // True marks these ids as handled, which keeps them from reaching the base loaders.
        // Direction, bounce and clipping still go to ScrollViewLoader below.
        return true;
    default:
        return ScrollViewLoader::applyProperty(node, property, context);
    }
}

} // namespace engine
