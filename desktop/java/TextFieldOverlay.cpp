/*
 * The director's frame passes through to the renderer, and the text fields are drawn last, just
 * before the frame ends, so they cover the scene. Each field keeps a label from frame to frame,
 * which draw() creates when first needed and refreshes from the field's current state.
 */
#include "desktop/java/TextFieldOverlay.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace desktop {
namespace {

using namespace engine;

constexpr float kPadding = 4;

Color toColor(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
}

} // namespace

void TextFieldOverlay::beginFrame(const Viewport& viewport) {
    renderer().beginFrame(viewport);
}

void TextFieldOverlay::endFrame() {
    // A label goes once its id is no longer among the fields; a hidden field keeps its label for
    // when it shows again.
    std::erase_if(m_labels, [this](const auto& entry) { return !m_fields.getAll().contains(entry.first); });
    for (const auto& [id, field] : m_fields.getAll()) {
        if (field.isVisible) {
            draw(id, field);
        }
    }
    renderer().endFrame();
}

void TextFieldOverlay::draw(int id, const TextField& field) {
    const Rect box{viewport().toDesign({field.box.left(), field.box.top()}), field.box.size / viewport().getScale()};
    const bool hasFocus = m_fields.getFocus() == id;
    const bool showsHint = field.text.empty() && !hasFocus;
    // One asterisk for each character, not each byte, so a two-byte letter gives one.
    const std::string typed = field.isPassword ? std::string(utf8::countCharacters(field.text), '*') : field.text;

    Ref<Label>& label = m_labels[id];
    if (!label) {
        label = make<Label>();
        label->setHorizontalAlignment(HorizontalAlignment::Left);
        label->setAnchor({0, 0});
    }
    const Size room{box.size.width - 2 * kPadding, box.size.height};
    label->setFontSize(static_cast<float>(field.fontSize) / director().getContentScale());
    label->setDimensions({field.isSingleLine ? 0 : room.width, 0});
    label->setString(showsHint ? field.hint : typed + (hasFocus ? "|" : ""));
    label->setColor(toColor(showsHint ? field.hintColor : field.textColor));

    // A text that does not fit shows its end while it is being typed.
    const Size size = label->getContentSize();
    // Negative when the text is wider than the room. In a box 108 wide the room is 100; a focused
    // text of 130 gives -30, so the label starts at -26 and ends at 104, just inside the right
    // padding.
    const float spareWidth = room.width - size.width;
    const float spareHeight = room.height - size.height;
    // One line is centred. Several lines start at most the padding below the top edge, and with no
    // gap once the text is too high.
    const float top = field.isSingleLine ? spareHeight / 2 : std::clamp(spareHeight / 2, 0.0F, kPadding);
    const bool showsLastLine = hasFocus && !field.isSingleLine && spareHeight < 0;
    label->setPosition(box.origin + Point{kPadding + (hasFocus ? std::min(spareWidth, 0.0F) : 0),
                                          showsLastLine ? 0 : spareHeight - top});
    const ClipScope clip(box, {});
    label->visit({});
}

} // namespace desktop
