/// A text field of one line that opens the keyboard when it is tapped, and raises the screen while that is up.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/controls/TextField.h"
#include "platform/input/TouchDispatcher.h"

namespace game {

class ZEditField : public TextField, public TextFieldDelegate, public TouchDelegate {
public:
    ZEditField();

    bool isTouchInside(const Touch& touch) const;

    void onEnter() override;
    void onExit() override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    bool onTextFieldAttachWithIME(TextField* field) override;
    bool onTextFieldDetachWithIME(TextField* field) override;
};

} // namespace game
