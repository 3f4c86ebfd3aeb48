/*
 * Takes typed text into a box and draws it. Keyboard input arrives in insertText and
 * deleteBackward and goes through setTypedText, which stores it with setText and tells the
 * delegate; setText by itself tells the delegate nothing. Changes of text, look or size end in
 * showText, which sets up the label afresh from the fields.
 */
#include "platform/controls/EditBox.h"

#include "platform/text/Label.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTextInset = 4;

} // namespace

EditBox::EditBox(Ref<Node> background) : Button(nullptr, std::move(background)) {
    setZoomOnTouch(false);
}

EditBox::EditBox(Size size, Ref<Node> background) : EditBox(std::move(background)) {
    m_display = make<Label>();
    m_display->setHorizontalAlignment(HorizontalAlignment::Left);
    addChild(m_display);
    setPreferredSize(size);
    setHandler(ControlEvent::TouchUpInside, [this](Control*) { textInput().attach(this); });
}

void EditBox::setFont(std::string_view name, int size) {
    setFontName(name);
    setFontSize(size);
}

void EditBox::setContentSize(Size size) {
    Button::setContentSize(size);
    showText();
}

void EditBox::showText() {
    // Only the constructor that takes a size makes a label; without one the fields are kept and
    // nothing is drawn.
    if (!m_display) {
        return;
    }
    const Size size = getContentSize();
    const bool hidden = m_inputFlag == InputFlag::Password;
    // One star per character, not per byte. An empty password leaves this empty too, so its
    // placeholder appears in plain letters.
    const std::string shown = hidden ? std::string(utf8::countCharacters(m_text), '*') : m_text;
    m_display->setString(shown.empty() ? m_placeholder : shown);
    m_display->setFillColor(shown.empty() ? m_placeholderColor : m_fontColor);
    m_display->setFontName(m_fontName);
    m_display->setFontSize(static_cast<float>(m_fontSize));
    m_display->setDimensions({size.width - 2 * kTextInset, size.height});
    m_display->setVerticalAlignment(m_inputMode == InputMode::Any ? VerticalAlignment::Top : VerticalAlignment::Center);
    m_display->setPosition(size.center());
}

void EditBox::insertText(std::string_view text) {
    // Outside `Any` the text is cut at the first return, so "ab\ncd" types "ab" and drops the
    // rest; npos keeps it whole.
    const std::size_t returnKey = m_inputMode == InputMode::Any ? std::string_view::npos : text.find('\n');
    std::string typed(text.substr(0, returnKey));
    if (m_inputMode == InputMode::Numeric) {
        std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
    }
    if (m_maxLength > 0) {
        const auto limit = static_cast<std::size_t>(m_maxLength);
        // With a limit of 10 and 8 characters present, 2 of the typed ones stay. The inner min
        // keeps the unsigned subtraction from wrapping when setText has stored more than the
        // limit.
        typed.resize(utf8::firstCharacters(typed, limit - std::min(limit, utf8::countCharacters(m_text))).size());
    }
    setTypedText(m_text + typed);

    if (returnKey != std::string_view::npos && detachWithIME() && m_delegate) {
        m_delegate->editBoxReturn(this);
    }
}

void EditBox::deleteBackward() {
    setTypedText(std::string(utf8::withoutLastCharacter(m_text)));
}

void EditBox::setTypedText(const std::string& text) {
    // Typing into a full box, or deleting in an empty one, changes nothing and so is not reported.
    if (text != m_text) {
        setText(text);
        if (m_delegate) {
            m_delegate->editBoxTextChanged(this, text);
        }
    }
}

bool EditBox::detachWithIME() {
    if (textInput().isAttached(this)) {
        textInput().detach(this);
        if (m_delegate) {
            m_delegate->editBoxEditingDidEnd(this);
        }
    }
    return true;
}

void EditBox::onExit() {
    // Leaving the scene ends the editing, so the delegate still hears of it.
    detachWithIME();
    Button::onExit();
}

} // namespace engine
