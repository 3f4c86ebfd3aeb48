/*
 * Shows the player's head, the rename button and one row for each on/off setting. A row only
 * reports its taps; the window, as its delegate, writes the value to the configuration, applies
 * it, and has the row redraw itself from the stored value. A new head takes the longer way: the
 * chooser calls back, the request goes to the server, and the successful reply refreshes the
 * window and confirms the change.
 */
#include "game/account/settings/ZSettingMain.h"

#include "game/account/AccountScreens.h"
#include "game/account/profile/ProfileActions.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

namespace game {
namespace {

// Nothing below refers to these three by name; constructing them is their whole use.
const Registered<ZSettingCell> kRegisteredCell;
const Registered<ZSettingMain> kRegistered;
const screens::Opens<ZSettingMain> kOpens(screens::Settings);

// One entry makes one row: the configuration key, the key of its label, and the function that puts
// the value into effect. The rows point into this array, so it must have static lifetime.
constexpr SettingItem kSettings[] = {
    {settings::kMusic, "ZCOM_BG_MUSIC", &ZUIHelper::enableMusicBackGround},
    {settings::kSoundEffects, "ZCOM_GAME_EFFECT", &ZUIHelper::enableMusicEffect},
};

// Does both halves of a change: the stored value is what rows draw from, and apply makes it
// effective at once.
void store(const SettingItem& item, bool on) {
    ZGameConfig::setConfig(item.setting, on ? 1 : 0);
    item.apply(on);
}

} // namespace

ZSettingCell::ZSettingCell() {
    bind("m_pBtnEnable", m_pBtnEnable);
    bind("m_pBtnDisable", m_pBtnDisable);
    bind("m_pContent", m_pContent);
    on("onClickEnable", [this] {
        if (m_delegate) {
            m_delegate->onCellEnable(this);
        }
    });
    on("onClickDisable", [this] {
        if (m_delegate) {
            m_delegate->onCellDisable(this);
        }
    });
    load("SettingCell.ccbi", {"ui/login960.plist"});
}

void ZSettingCell::resetUI() {
    // A cell has no item until the table fills it, and has nothing to draw before then.
    if (!m_item) {
        return;
    }
    const bool on = ZGameConfig::getIntValue(m_item->setting) != 0;
    // The c picture marks the side not in force: on gives a and c, off gives c and b. Any nonzero
    // value counts as on.
    ZUIHelper::setButtonImg(on ? "sz_button_a.png" : "sz_button_c.png", m_pBtnEnable);
    ZUIHelper::setButtonImg(on ? "sz_button_c.png" : "sz_button_b.png", m_pBtnDisable);
    m_pContent->setString(text(m_item->textKey));
}

ZSettingMain::ZSettingMain() {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pBtnRename", m_pBtnRename);
    bind("m_pBtnLogout", m_pBtnLogout);
    m_rows.bindTo(*this, "m_pTable");
    m_rows.onFill([this](ZSettingCell& cell, const SettingItem* const& item, int) {
        // The item must be set before resetUI, which reads it. The delegate is set at each fill,
        // because without one a cell drops its taps.
        cell.setItem(item);
        cell.setDelegate(this);
        cell.resetUI();
    });
    on("onChangeIcon", [this] {
        playButtonSound();
        ZSelectIcon::open(this);
    });
    on("onRename", [this] {
        playButtonSound();
        profile::rename(m_pBtnRename);
    });
    on("onReLoginClick", [] {
        playButtonSound();
        // The log-out comes first, while the session being left is still in place; the restart
        // follows.
        CrossDelegate::SNSLogOut();
        ZGameManager::getInstance()->restart();
    });
    load("SettingMain.ccbi", {"ui/login960.plist"});
    onSuccess(ProfileAction::ChangeAvatar, &ZSettingMain::notifyMsg);
}

void ZSettingMain::init() {
    ZWindow::init();
    m_pBtnLogout->setVisible(false);
    std::vector<const SettingItem*> rows;
    // Taken by reference, so each pointer is to the array's own entry and not to a loop copy that
    // would dangle.
    for (const SettingItem& item : kSettings) {
        rows.push_back(&item);
    }
    m_rows.show(std::move(rows));
    resetUI();
}

void ZSettingMain::resetUI() {
    showHead(m_pIcon, ZPlayer::currPlayer()->getIconID());
    m_rows.reload();
    if (profile::mayRename()) {
        ZUIHelper::setButtonString(text("ZCOM_CHANGE_NAME"), m_pBtnRename);
    } else {
        ZUIHelper::setButtonString(text("ZCOM_MODIFY_PWD"), m_pBtnRename);
        // Hiding the button also disables the action, because profile::rename ignores a hidden
        // one.
        m_pBtnRename->setVisible(false);
    }
}

void ZSettingMain::onCellEnable(ZSettingCell* cell) {
    if (const SettingItem* item = cell->getItem()) {
        store(*item, true);
        cell->resetUI();
    }
}

void ZSettingMain::onCellDisable(ZSettingCell* cell) {
    // Played before the value is stored, so the click is not affected by the switch it announces,
    // even when that switch is for sound effects.
    playButtonSound();
    if (const SettingItem* item = cell->getItem()) {
        store(*item, false);
        cell->resetUI();
    }
}

void ZSettingMain::onIconSelected(int iconId) {
    // The head on show stays as it is until the server agrees and notifyMsg runs.
    profile::changeAvatar(iconId);
}

void ZSettingMain::notifyMsg() {
    // Reads the icon id from the player, not from the reply, so the player must already be up to
    // date when this runs.
    resetUI();
    ZMessageBox::show(text("ZCOM_CHG_AVATAR_SUCCESS"), text("ZCOM_TIP_MSG"));
}

} // namespace game
