/*
 * Shows the title and background of the current state and turns touches into control events. A
 * change of part, text, title colour or state ends in needsLayout(), which picks the nodes to
 * show, hides the rest and sizes the button. The constructor fills the normal look and nothing
 * empties it again; the fallback in partFor() rests on that. m_pushed marks a held touch from
 * touchBegan() to letGo(), while the highlight also goes off when the finger slides outside.
 */
#include "platform/controls/Button.h"

#include "platform/render/NineSlice.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kBackgroundZ = -2;
constexpr int kTitleZ = -1;
constexpr float kPushedZoom = 1.06F;
/// What a button without a preferred size leaves around its title, both sides together.
constexpr Size kTitleMargin{16, 4};

void stretch(Node& background, Size size) {
    if (dynamic_cast<NineSlice*>(&background)) {
        background.setContentSize(size);
    } else if (const Size own = background.getContentSize(); !own.isEmpty()) {
        // A 50 x 20 node on a 100 x 30 button is scaled by 2 and 1.5. An empty one is left alone,
        // as this would divide by zero.
        background.setScale(size.width / own.width, size.height / own.height);
    }
}

void tint(Node* node, Color color) {
    if (auto* colorable = dynamic_cast<Colorable*>(node)) {
        colorable->setColor(color);
    }
}

} // namespace

Button::Button() : Button(nullptr, nullptr) {}

Button::Button(Ref<Node> title, Ref<Node> background) {
    setTransformAdjusted(true);
    Look& normal = look(ControlState::Normal);
    // Text and colour have to be read before `title` is moved from below.
    const auto* label = dynamic_cast<Label*>(title.get());
    normal.title = label ? label->getString() : std::string();
    normal.titleColor = label ? label->getColor() : colors::kWhite;
    // needsLayout() returns early after this one, as there is no background yet. The first layout
    // comes with the next line.
    replacePart(normal.titleLabel, title ? std::move(title) : Ref<Node>(make<Label>()), kTitleZ);
    replacePart(normal.background, background ? std::move(background) : Ref<Node>(make<NineSlice>()), kBackgroundZ);
}

template <class Part>
const Part& Button::partFor(ControlState state, Part Look::*part) const {
    // A title set to an empty string still counts as the state's own; only one that was never set
    // falls back.
    const Part& own = m_looks[static_cast<std::size_t>(state)].*part;
    return own ? own : m_looks[static_cast<std::size_t>(ControlState::Normal)].*part;
}

const std::string& Button::getTitleForState(ControlState state) const {
    return *partFor(state, &Look::title);
}

void Button::setTitleForState(std::string_view title, ControlState state) {
    look(state).title = std::string(title);
    needsLayout();
}

Color Button::getTitleColorForState(ControlState state) const {
    return *partFor(state, &Look::titleColor);
}

void Button::setTitleColorForState(Color color, ControlState state) {
    look(state).titleColor = color;
    needsLayout();
}

Node* Button::getTitleLabelForState(ControlState state) const {
    return partFor(state, &Look::titleLabel);
}

void Button::setTitleLabelForState(Ref<Node> label, ControlState state) {
    replacePart(look(state).titleLabel, std::move(label), kTitleZ);
}

void Button::setTitleTTFForState(std::string_view fontName, ControlState state) {
    // Starts with the text that the state has now, which may be the normal one.
    setTitleLabelForState(make<Label>(getTitleForState(state), fontName), state);
}

void Button::setTitleFrameForState(SpriteFrame* frame, ControlState state) {
    setTitleLabelForState(make<Sprite>(frame), state);
}

void Button::setLabelAnchor(Point anchor) {
    m_labelAnchor = anchor;
    needsLayout();
}

Node* Button::getBackgroundSpriteForState(ControlState state) const {
    return partFor(state, &Look::background);
}

void Button::setBackgroundSpriteForState(Ref<Node> sprite, ControlState state) {
    // While the button is white, a sprite with a colour of its own keeps it.
    if (getColor() != colors::kWhite) {
        tint(sprite, getColor());
    }
    replacePart(look(state).background, std::move(sprite), kBackgroundZ);
}

void Button::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    setBackgroundSpriteForState(make<NineSlice>(frame), state);
}

void Button::replacePart(Ref<Node>& slot, Ref<Node> node, int z) {
    // Ignoring null is what keeps a filled slot from being emptied.
    if (!node || node.get() == slot.get()) {
        return;
    }
    removeChild(slot);
    slot = std::move(node);
    slot->setAnchor({0.5F, 0.5F});
    if (auto* colorable = dynamic_cast<Colorable*>(slot.get())) {
        // setOpacity() reaches only the children present at the time, so a new part has to catch
        // up.
        colorable->setOpacity(getOpacity());
    }
    addChild(slot, z);
    needsLayout();
}

void Button::setPreferredSize(Size size) {
    m_preferredSize = size;
    setContentSize(size); // also while loading: children are placed by it
    needsLayout();
}

void Button::setLoading(bool loading) {
    m_loading = loading;
    needsLayout();
}

void Button::needsLayout() {
    Node* title = getTitleLabel();
    Node* background = getBackgroundSprite();
    if (m_loading || !background) {
        return;
    }
    for (const Look& each : m_looks) {
        for (Node* part : {each.titleLabel.get(), each.background.get()}) {
            if (part) {
                // Compared with the chosen nodes, not by state, since a normal part may be
                // standing in for the current state's.
                part->setVisible(part == title || part == background);
            }
        }
    }

    title->setAnchor(m_labelAnchor);
    if (auto* label = dynamic_cast<Label*>(title)) {
        // Comes before measuring, as the size depends on the text.
        label->setString(getCurrentTitle());
    }
    tint(title, getTitleColorForState(getState()));

    const Size size = measureContent(*title, *background);
    if (size != getContentSize()) {
        setContentSize(size);
    }
    stretch(*background, size);
    background->setPosition(size.center());
    title->setPosition(size.center());
}

Size Button::measureContent(const Node& title, const Node& background) const {
    if (m_preferredSize != Size{}) {
        return m_preferredSize;
    }
    const Size natural = background.getContentSize();
    const Size text = title.getBoundingBox().size;
    if (text.isEmpty()) {
        return natural;
    }
    // A 40 x 30 background with a 100 x 20 title gives 116 x 30.
    return {std::max(natural.width, text.width + kTitleMargin.width),
            std::max(natural.height, text.height + kTitleMargin.height)};
}

void Button::setColor(Color color) {
    Control::setColor(color);
    for (const Look& each : m_looks) {
        // Hidden backgrounds are tinted too, so a change of state needs no new tint.
        tint(each.background, color);
    }
}

Affine Button::adjustTransform(const Affine& placed) const {
    if (!m_zoomOnTouch || !m_pushed || !isHighlighted()) {
        return placed;
    }
    const Point center = getContentSize().center();
    // Scales about the centre: a width of 100 grows by 3 on each side.
    return placed.translated(center.x, center.y).scaled(kPushedZoom, kPushedZoom).translated(-center.x, -center.y);
}

bool Button::touchBegan(const Touch& touch) {
    // A second touch is refused while one is held.
    if (m_pushed || !acceptsTouch(touch)) {
        return false;
    }
    m_pushed = true;
    setHighlighted(true);
    // Comes last because its handler may destroy the button. The push is fully recorded by then.
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void Button::touchMoved(const Touch& touch) {
    // m_pushed stays set while the finger is outside, so the highlight returns when it slides back
    // in.
    setHighlighted(m_pushed && acceptsTouch(touch));
}

void Button::touchEnded(const Touch& touch) {
    // The button may have been disabled or hidden while it was held.
    const bool counts = m_pushed && isEnabled() && isShown();
    const bool inside = acceptsTouch(touch);
    // Must follow the reading of `counts`, since it clears m_pushed, and precede the event, whose
    // handler may destroy the button.
    letGo();
    if (counts) {
        sendEvent(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    }
}

void Button::touchCancelled(const Touch&) {
    letGo();
    sendEvent(ControlEvent::TouchCancel);
}

void Button::onExit() {
    // With m_pushed off, a touch that ends later sends nothing. A highlight that was set without a
    // push is left as it is.
    if (m_pushed) {
        letGo();
    }
    Control::onExit();
}

void Button::letGo() {
    m_pushed = false;
    setHighlighted(false);
}

} // namespace engine
