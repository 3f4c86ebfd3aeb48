/// A label of one line that takes what is typed while it has the keyboard.
#pragma once

#include "platform/controls/TextInput.h"
#include "platform/text/Label.h"

namespace engine {

class TextField;

/// Each call comes before the field acts. False lets it go on; true stops it.
class TextFieldDelegate : public virtual Trackable {
public:
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    /// The return key comes by itself, as a line feed, and closes the keyboard unless it is stopped.
    virtual bool onTextFieldInsertText(TextField*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view /*deleted*/) { return false; }
    virtual bool onTextFieldDraw(TextField*) { return false; }
};

/// `getString` is what is shown: the text, or while that is empty the dimmed placeholder.
class TextField : public Label, public TextInputClient {
public:
    using Label::Label;

    const std::string& getText() const { return m_text; }
    void setString(std::string_view text) override;

    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view placeholder);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    /// Open and close the keyboard. True when it then is as asked.
    bool attachWithIME();
    bool detachWithIME() override;

    void insertText(std::string_view text) override;
    void deleteBackward() override;

    void draw(const Affine& toWorld) override;
    void onExit() override;

private:
    void refresh();

    std::string m_text{getString()};
    std::string m_placeholder;
    Weak<TextFieldDelegate> m_delegate;
};

} // namespace engine
