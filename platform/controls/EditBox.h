/// A button that holds a text which the player edits.
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace engine {

class EditBox;

/// Only `Any` takes more than one line.
enum class InputMode { Any, EmailAddress, Numeric, SingleLine };
enum class InputFlag { None, Password };

class EditBoxDelegate : public virtual Trackable {
public:
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// After `editBoxEditingDidEnd`, when the return key ended the editing.
    virtual void editBoxReturn(EditBox*) {}
};

class EditBox : public Button, public TextInputClient {
public:
    /// A box that shows its text, and takes the keyboard when it is tapped.
    EditBox(Size size, Ref<Node> background);

    const std::string& getText() const { return m_text; }
    virtual void setText(std::string_view text) { change(m_text, text); }
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view placeholder) { change(m_placeholder, placeholder); }

    const std::string& getFontName() const { return m_fontName; }
    void setFontName(std::string_view name) { change(m_fontName, name); }
    int getFontSize() const { return m_fontSize; }
    virtual void setFontSize(int size) { change(m_fontSize, size); }
    void setFont(std::string_view name, int size);
    Color getFontColor() const { return m_fontColor; }
    void setFontColor(Color color) { change(m_fontColor, color); }
    Color getPlaceholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(Color color) { change(m_placeholderColor, color); }

    InputMode getInputMode() const { return m_inputMode; }
    void setInputMode(InputMode mode) { change(m_inputMode, mode); }
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setInputFlag(InputFlag flag) { change(m_inputFlag, flag); }
    /// The most characters that can be typed; 0 sets no limit.
    int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    EditBoxDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    bool detachWithIME() override;

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    /// For a box that something else edits and draws: it only keeps the text and the settings.
    explicit EditBox(Ref<Node> background);

private:
    template <class T, class Value>
    void change(T& setting, const Value& value) {
        setting = value;
        showText();
    }
    void showText();
    void setTypedText(const std::string& text);

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    int m_fontSize = 14;
    Color m_fontColor = colors::kWhite;
    Color m_placeholderColor{166, 166, 166};
    InputMode m_inputMode = InputMode::SingleLine;
    InputFlag m_inputFlag = InputFlag::None;
    int m_maxLength = 0;
    Weak<EditBoxDelegate> m_delegate;
    Ref<Label> m_display;
};

} // namespace engine
