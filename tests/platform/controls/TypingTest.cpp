/*
 * Types through the shared textInput() and checks which field receives the text, what a delegate
 * can stop, and what an edit box reports. One field has the keyboard at a time, and attaching
 * another takes it over unless the delegate refuses.
 */
#include "platform/controls/EditBox.h"
#include "platform/controls/TextField.h"
#include "tests/support/Finger.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextField, TakesWhatIsTypedWhileItHasTheKeyboard) {
    const auto field = make<TextField>();
    const auto other = make<TextField>();
    field->setPlaceholder("Name");
    textInput().insertText("lost");
    EXPECT_EQ(field->getString(), "Name");

    field->attachWithIME();
    textInput().insertText("aกข");
    // Deletes the whole last letter, although it takes three bytes in UTF-8.
    textInput().deleteBackward();
    other->attachWithIME();
    // The line break ends the editing and closes the keyboard, so the text after it goes nowhere.
    textInput().insertText("b\nlost");
    EXPECT_EQ(field->getString(), "aก");
    EXPECT_EQ(other->getText(), "b");
    EXPECT_FALSE(textInput().isKeyboardOpen());
}

TEST(TextField, DoesNotDoWhatItsDelegateStops) {
    struct Veto : TextFieldDelegate {
        bool onTextFieldDetachWithIME(TextField*) override { return true; }
        bool onTextFieldInsertText(TextField*, std::string_view text) override { return text == "x"; }
        bool onTextFieldDeleteBackward(TextField*, std::string_view deleted) override { return deleted == "ก"; }
    } veto;
    const auto field = make<TextField>();
    field->setDelegate(&veto);
    field->attachWithIME();
    // The first field's delegate refuses to let go, so the second cannot attach and the typing
    // below still reaches the first.
    EXPECT_FALSE(make<TextField>()->attachWithIME());
    textInput().insertText("ก");
    textInput().insertText("x");
    textInput().deleteBackward();
    EXPECT_EQ(field->getText(), "ก");
}

TEST(EditBox, IsEditedAfterATapWithinItsLengthAndHidesAPassword) {
    struct Listener : EditBoxDelegate {
        void editBoxTextChanged(EditBox*, const std::string& text) override { heard += text + " "; }
        void editBoxEditingDidEnd(EditBox*) override { heard += "ended "; }
        void editBoxReturn(EditBox*) override { heard += "return"; }
        std::string heard;
    } listener;
    test::Stage stage({100, 100});
    EditBox* box = stage.add(make<EditBox>(Size{80, 20}, nullptr), {50, 50});
    box->setDelegate(&listener);
    box->setMaxLength(3);
    box->setInputFlag(InputFlag::Password);

    test::tap({50, 50});
    textInput().insertText("กข");
    // The limit of 3 counts characters, not bytes, so c still fits and d is dropped. The e after
    // it changes nothing, so no change is reported before the line break ends the editing.
    textInput().insertText("cd");
    textInput().insertText("e\n");
    EXPECT_EQ(listener.heard, "กข กขc ended return");
    EXPECT_EQ(box->childAt<Label>(box->getChildCount() - 1)->getString(), "***");
}

} // namespace
} // namespace engine
