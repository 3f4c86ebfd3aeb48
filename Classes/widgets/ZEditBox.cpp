/*
 * Describes a text field to the Java side and sends it messages as the field changes. Setters
 * change the base class first and then call `report`, which stays silent until `toDictionary` has
 * described the box once. From then on `send` reads the box's current state back through
 * `toDictionary`, so a setter that reported before changing the base would send the old state. A
 * text that arrives from the Java side goes in by `setTextEx`, which skips the report.
 */
#include "Classes/widgets/ZEditBox.h"

#include "Classes/app/ZGameDelegate.h"
#include "Classes/net/ZNetManager.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Director.h"

#include <array>
#include <cstdint>

namespace zolta {
namespace {

// The bits of "feature". Each of the others comes with the first.
constexpr int kSingleLine = 2;
constexpr int kPassword = 4;
constexpr int kNumeric = 8;
constexpr int kEmailAddress = 16;

// The first id is 1. The counter is unsigned because overflow of a signed integer is undefined.
int nextID() {
    static std::uint32_t last = 0;
    return static_cast<int>(++last);
}

// Alpha is always 255. Red 255, green 128 and blue 0 give 0xFFFF8000, which as a signed int is
// -32768. The shifts are done unsigned, so the top bit is set without overflow.
int toArgb(engine::Color color) {
    const auto channel = [](std::uint32_t value, unsigned shift) { return value << shift; };
    return static_cast<int>(channel(255, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0));
}

int featuresOf(engine::InputMode mode) {
    switch (mode) {
    case engine::InputMode::SingleLine:
        return kSingleLine;
    case engine::InputMode::Numeric:
        return kSingleLine | kNumeric;
    case engine::InputMode::EmailAddress:
        return kSingleLine | kEmailAddress;
    case engine::InputMode::Any:
        break;
    }
    return 0;
}

} // namespace

ZEditBox::ZEditBox(engine::Size size, engine::Ref<engine::Node> background)
    : EditBox(std::move(background)), m_id(nextID()) {
    // `m_isAnnounced` is still false here, so setting the first size sends nothing.
    setPreferredSize(size);
}

void ZEditBox::setContentSize(engine::Size size) {
    EditBox::setContentSize(size);
    report(ViewMessage::Refresh);
}

void ZEditBox::setVisible(bool visible) {
    EditBox::setVisible(visible);
    report(visible ? ViewMessage::Show : ViewMessage::Hide);
}

void ZEditBox::setText(std::string_view text) {
    // An unchanged text sends nothing, which also keeps the two sides from passing the same text
    // back and forth.
    if (text != getText()) {
        setTextEx(text);
        report(ViewMessage::Text);
    }
}

int ZEditBox::getFeatures() const {
    // A password box is single-line in whatever mode it has: mode `Any` gives 2 | 4 = 6, and
    // `Numeric` gives 2 | 8 | 4 = 14.
    return featuresOf(getInputMode()) | (isPassword() ? kSingleLine | kPassword : 0);
}

Params ZEditBox::toDictionary(ViewMessage message) {
    // Set here and not in `send`, because a page describes its boxes by calling this method
    // directly.
    m_isAnnounced = true;
    Params view{{"id", m_id}, {"type", kViewType}, {"visible", isVisible()}};
    if (message == ViewMessage::Remove || message == ViewMessage::Hide) {
        return view;
    }
    // An empty text adds no key, so a `Text` message about an emptied box carries just the id,
    // type and visibility.
    if (!getText().empty()) {
        view.set("text", getText());
    }
    if (message == ViewMessage::Text) {
        return view;
    }

    const engine::Rect box = ZGameDelegate::rectToDeviceInPixels(this);
    view.set("x", engine::toInt(box.origin.x)).set("y", engine::toInt(box.origin.y));
    view.set("w", engine::toInt(box.size.width)).set("h", engine::toInt(box.size.height));
    if (const int features = getFeatures(); features != 0) {
        view.set("feature", features);
    }
    if (!getPlaceholder().empty()) {
        view.set("hint", getPlaceholder());
    }
    // The font size is scaled to device pixels like the rectangle above: size 20 at a content
    // scale of 2 is sent as 40.
    view.set("fs", engine::toInt(static_cast<float>(getFontSize()) * engine::director().getContentScale()));
    view.set("fc", toArgb(getFontColor())).set("hc", toArgb(getPlaceholderColor()));
    if (getMaxLength() > 0) {
        view.set("len", getMaxLength());
    }
    return view;
}

void ZEditBox::send(ViewMessage message) {
    // A list of one, so that a message about a single box has the same shape as a page's message
    // about many.
    ZNetManager::getInstance()->sendMessage(static_cast<int>(message),
                                            Params{{"all", std::array{toDictionary(message)}}});
}

void ZEditBox::report(ViewMessage message) {
    if (m_isAnnounced) {
        send(message);
    }
}

} // namespace zolta
