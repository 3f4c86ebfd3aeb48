/// The forms in which a logged-in player names the account and changes its password.
#pragma once

#include "game/common/text/ZUserTextChecks.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/controls/EditBox.h"

#include <array>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace game {

/// The check of one field: not yet made, failed or passed.
enum class FieldCheck { Unchecked = -1, Invalid = 0, Valid = 1 };

/// What both forms share: fields by tag, a check mark beside each, and the OK button.
class ZAccountForm : public ZWindow {
public:
    void editBoxReturn(EditBox* box) override;
    void onEnterForeground() override { onShowEditbox(true); }
    void onEnterBackground() override { onShowEditbox(false); }
    void enableAll() { setFieldsEnabled(true); }
    void disableAll() { setFieldsEnabled(false); }

    virtual bool checkInput() = 0;
    void resetUI();

protected:
    ZAccountForm(std::string_view layout, int fields);

    virtual void onOkClick() = 0;
    /// The reply: on success the form closes and says so.
    void finish(ZDataRequest& request, std::string_view successKey);

    std::string textAt(int index) const;
    void setFieldsEnabled(bool enabled);

    static constexpr int kMaxFields = 3;
    std::array<EditBox*, kMaxFields> m_pEdit{};
    std::array<Sprite*, kMaxFields> m_pSelect{};
    std::array<FieldCheck, kMaxFields> m_checks{FieldCheck::Unchecked, FieldCheck::Unchecked, FieldCheck::Unchecked};
    Button* m_pBtnOk = nullptr;
    int m_fields = 0;
};

/// Names the account. Its checks are those that every screen uses for names and free texts.
class ZChangeUserInfoWindow : public ZAccountForm, public ZUserTextChecks {
public:
    ZChangeUserInfoWindow();

    bool checkInput() override;
    void checkInputAt(int index);
    bool isCheckOK() const { return m_checks[0] == FieldCheck::Valid; }

    /// The password that naming the account sends: ten digits, made once for each account and kept on the device.
    static std::string accountPassword();

private:
    void onOkClick() override;
};

/// Changes the account's password: the old one, the new one and the new one again.
class ZChangeUserScretWindow : public ZAccountForm {
public:
    ZChangeUserScretWindow();

    bool checkInput() override;
    bool isCheckOK() const;

private:
    void onOkClick() override;
};

} // namespace game
