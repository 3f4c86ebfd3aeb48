/*
 * Runs two account forms on one shared base, which wires the edit boxes, marks and OK button and
 * turns check results into pictures. Leaving a field or pressing OK runs the form's own
 * checkInput, which fills m_checks and redraws the marks through resetUI. If the checks pass,
 * onOkClick posts a request. The reply comes back as an observed event whose payload is the
 * request itself, and finish then closes the form or leaves it open.
 */
#include "game/account/forms/ZChangeUserInfoWindow.h"

#include "Classes/net/ZNetManager.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/controls/Button.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace game {
namespace {

const Registered<ZChangeUserInfoWindow> kRegisteredName;
const Registered<ZChangeUserScretWindow> kRegisteredPassword;

constexpr std::string_view kFieldFont = "Arial-BoldMT";
constexpr int kFieldFontSize = 12;
constexpr int kFieldLength = 30;
constexpr int kPasswordDigits = 10;
constexpr std::string_view kPasswordSetting = "accountPassword";

enum PasswordField { kOld = 0, kNew = 1, kRepeat = 2 };

FieldCheck checkOf(bool passed) {
    return passed ? FieldCheck::Valid : FieldCheck::Invalid;
}

} // namespace

// Bindings and handlers are registered before load, which reads the layout they refer to; the OK
// button and the marks are touched only afterwards. The derived part doesn't exist yet at this
// point, so nothing here may call checkInput or another pure virtual method directly.
ZAccountForm::ZAccountForm(std::string_view layout, int fields) : m_fields(fields) {
    bindWith<EditBox>("m_pEdit", [this](EditBox* box) {
        const int tag = box->getTag();
        // The tag becomes an index into arrays of three, so only 0 to 2 are accepted. A box with
        // another tag gets no font, length limit or delegate and isn't registered.
        if (tag < 0 || tag >= kMaxFields) {
            return;
        }
        m_pEdit[static_cast<std::size_t>(tag)] = box;
        box->setFont(kFieldFont, kFieldFontSize);
        box->setMaxLength(kFieldLength);
        box->setDelegate(this);
        // Only the name field shows what is typed.
        if (tag > 0) {
            box->setInputFlag(InputFlag::Password);
        }
        registerEditbox(box);
    });
    // A layout may lack some marks; their entries stay null and resetUI skips them.
    bindByTag("m_pSelect", m_pSelect, 0, Presence::Optional);
    bind("m_pBtnOk", m_pBtnOk);
    on("onOkClick", [this] {
        playButtonSound();
        // Virtual, and called only on a click, when the derived form is complete, so its own
        // version runs.
        onOkClick();
    });
    load(layout);
    m_pBtnOk->setEnabled(true);
    resetUI();
}

// Judges the whole form and not just the box that was left, because a change to the new password
// also affects whether the repeated one matches.
void ZAccountForm::editBoxReturn(EditBox*) {
    checkInput();
}

// A field that the layout lacks reads as empty text, so the checks need no null test. The index
// must be 0 to 2, as it isn't tested here.
std::string ZAccountForm::textAt(int index) const {
    const EditBox* box = m_pEdit[static_cast<std::size_t>(index)];
    return box ? box->getText() : std::string();
}

void ZAccountForm::setFieldsEnabled(bool enabled) {
    for (int index = 0; index < m_fields; ++index) {
        if (EditBox* box = m_pEdit[static_cast<std::size_t>(index)]) {
            box->setEnabled(enabled);
        }
    }
}

// Draws m_checks without changing it, so checks must be stored before the call. An unchecked field
// shows no mark, and entries from m_fields on are left alone: the name form, with one field,
// handles index 0 only.
void ZAccountForm::resetUI() {
    for (int index = 0; index < m_fields; ++index) {
        Sprite* mark = m_pSelect[static_cast<std::size_t>(index)];
        const FieldCheck check = m_checks[static_cast<std::size_t>(index)];
        if (!mark) {
            continue;
        }
        mark->setVisible(check != FieldCheck::Unchecked);
        if (check != FieldCheck::Unchecked) {
            showFrame(*mark, check == FieldCheck::Valid ? "base_select2.png" : "base_select3.png");
        }
    }
}

void ZAccountForm::finish(ZDataRequest& request, std::string_view successKey) {
    // Comes before the error test so that a failed reply also ends what startAIV began; otherwise
    // the name form would stay in that state while open for another try.
    stopAIV();
    if (request.isNotifyError()) {
        return;
    }
    onBackClick();
    messageBox(text(successKey));
}

ZChangeUserInfoWindow::ZChangeUserInfoWindow() : ZAccountForm("ChangeUserInfoPP.ccbi", 1) {
    observe(ZUserInfoRequest::kAccountChanged, [this](Object* payload) {
        // The event delivers a general Object, so a payload of another type is ignored.
        if (auto* request = dynamic_cast<ZUserInfoRequest*>(payload)) {
            finish(*request, "ZCOM_CHANGE_NICK_SUCCESS");
        }
    });
}

// Only index 0 exists in this form; another index leaves the stored check as it was.
void ZChangeUserInfoWindow::checkInputAt(int index) {
    if (index == 0) {
        m_checks[0] = checkOf(checkUserName(textAt(0), true));
    }
}

bool ZChangeUserInfoWindow::checkInput() {
    checkInputAt(0);
    resetUI();
    return isCheckOK();
}

void ZChangeUserInfoWindow::onOkClick() {
    if (!checkInput()) {
        return;
    }
    const std::string name = textAt(0);
    // A second guard besides checkInput: an empty name is never posted, whatever checkUserName
    // says about it.
    if (name.empty()) {
        return;
    }
    startAIV();
    // The action carries the whole account record, so the fields that this form doesn't ask for go
    // out as empty strings.
    post(ZUserInfoRequest::create(ActionId::ChangeAccount, {{"Name", name},
                                                            {"Password", accountPassword()},
                                                            {"InvitedBy", ""},
                                                            {"Email", ""},
                                                            {"AuthKey", ZNetManager::getInstance()->getAuthKey()}}));
}

std::string ZChangeUserInfoWindow::accountPassword() {
    std::string password = ZGameConfig::getConfig(kPasswordSetting, false);
    // Length is the only test. A setting that is absent or, say, nine characters long is replaced
    // by ten new digits and stored; one of ten characters is returned unchanged, so later calls
    // send the same password.
    if (password.size() != kPasswordDigits) {
        password.clear();
        for (int digit = 0; digit < kPasswordDigits; ++digit) {
            password += static_cast<char>('0' + Random::below(10));
        }
        ZGameConfig::setConfig(kPasswordSetting, password, false);
    }
    return password;
}

ZChangeUserScretWindow::ZChangeUserScretWindow() : ZAccountForm("ChangeUserScret.ccbi", kMaxFields) {
    observe(ZUserInfoRequest::kPasswordChanged, [this](Object* payload) {
        if (auto* request = dynamic_cast<ZUserInfoRequest*>(payload)) {
            finish(*request, "ZCOM_CHANGE_PWD_SUCCESS");
        }
    });
}

// The third check only compares the two new entries. Two empty fields match as well, so emptiness
// has to be caught by the check of the new password or by onOkClick.
bool ZChangeUserScretWindow::checkInput() {
    m_checks[kOld] = checkOf(ZUserTextChecks::checkPassword(textAt(kOld)));
    m_checks[kNew] = checkOf(ZUserTextChecks::checkPassword(textAt(kNew)));
    m_checks[kRepeat] = checkOf(textAt(kNew) == textAt(kRepeat));
    resetUI();
    return isCheckOK();
}

// Uses all three entries, and Unchecked counts as not passed, so the form can't be sent before
// checkInput has run.
bool ZChangeUserScretWindow::isCheckOK() const {
    return std::ranges::all_of(m_checks, [](FieldCheck check) { return check == FieldCheck::Valid; });
}

void ZChangeUserScretWindow::onOkClick() {
    if (!checkInput()) {
        return;
    }
    const std::string old = textAt(kOld);
    const std::string fresh = textAt(kNew);
    if (old.empty() || fresh.empty() || textAt(kRepeat).empty()) {
        return;
    }
    // The repeated password stays on the device; it serves only the comparison in checkInput.
    post(ZUserInfoRequest::create(
        ActionId::ChangePassword,
        {{"OldPassword", old}, {"NewPassword", fresh}, {"AuthKey", ZNetManager::getInstance()->getAuthKey()}}));
}

} // namespace game
