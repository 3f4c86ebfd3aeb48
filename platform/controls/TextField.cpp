#include "platform/controls/TextField.h"

#include "platform/text/Utf8.h"

namespace engine {
namespace {

constexpr Color kPlaceholderColor{127, 127, 127};

} // namespace

void TextField::setString(std::string_view text) {
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextField::refresh() {
    Label::setString(m_text.empty() ? m_placeholder : m_text);
    setFillColor(m_text.empty() ? kPlaceholderColor : colors::kWhite);
}

bool TextField::attachWithIME() {
    if (textInput().isAttached(this)) {
        return true;
    }
    // The other field hears of its loss before this one's delegate acts on the gain.
    textInput().closeKeyboard();
    if (textInput().isKeyboardOpen() || (m_delegate && m_delegate->onTextFieldAttachWithIME(this))) {
        return false;
    }
    return textInput().attach(this);
}

bool TextField::detachWithIME() {
    if (textInput().isAttached(this) && m_delegate && m_delegate->onTextFieldDetachWithIME(this)) {
        return false;
    }
    textInput().detach(this);
    return true;
}

void TextField::insertText(std::string_view text) {
    const auto isAccepted = [this](std::string_view piece) {
        return !m_delegate || !m_delegate->onTextFieldInsertText(this, piece);
    };
    const std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && isAccepted(line)) {
        setString(m_text + std::string(line));
    }
    if (line.size() < text.size() && isAccepted("\n")) {
        detachWithIME();
    }
}

void TextField::deleteBackward() {
    const std::string kept(utf8::withoutLastCharacter(m_text));
    const std::string deleted = m_text.substr(kept.size());
    if (!deleted.empty() && !(m_delegate && m_delegate->onTextFieldDeleteBackward(this, deleted))) {
        setString(kept);
    }
}

void TextField::draw(const Affine& toWorld) {
    if (!m_delegate || !m_delegate->onTextFieldDraw(this)) {
        Label::draw(toWorld);
    }
}

void TextField::onExit() {
    detachWithIME();
    Label::onExit();
}

} // namespace engine
