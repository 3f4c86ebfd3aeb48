/*
 * Lets the player pick a head and hands the choice to whoever opened the grid. The window first
 * shows the default head alone, asks the server for the profile when presented, and rebuilds the
 * grid from the card table and the reply's unlock states. Taps only move the mark; the OK button
 * closes the window and then informs the delegate. The profile functions at the end are shared
 * with the windows that show a head and a rename button.
 */
#include "game/account/profile/ZSelectIcon.h"

#include "game/account/forms/ZChangeUserInfoWindow.h"
#include "game/account/profile/ProfileActions.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/Items.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZSelectIcon> kRegistered;
const Registered<ZSelectIconCell> kRegisteredCell;

constexpr int kColumns = 6;
/// Card ids above this are no heads.
constexpr int kLastHead = 6999;
/// From this level on a player may choose a name.
constexpr int kRenameLevel = 5;

} // namespace

ZSelectIcon::ZSelectIcon() {
    bind("m_BtnOk", m_BtnOk);
    m_icons.bindTo(*this, "m_pTable");
    m_icons.setColumns(kColumns);
    m_icons.onFill([this](ZSelectIconCell& cell, const Entry& entry, int) {
        cell.setLocked(entry.locked);
        cell.setInfo(entry.id, true, true);
        // The mark is derived from m_selected at each fill, so a tap has only to change the id and
        // reload: the old head loses its mark in the same pass.
        cell.setSelected(entry.id == m_selected);
        cell.resetUI(true);
    });
    m_icons.onTap([this](ZSelectIconCell&, const Entry& entry, int) {
        m_selected = entry.id;
        m_icons.reload();
    });
    on("onBtnSelect", [this] {
        playButtonSound();
        // Still -1 if nothing was tapped before the profile arrived; OK then does nothing and the
        // window stays open.
        if (m_selected <= 0) {
            return;
        }
        // Choice and delegate are copied first so that no member is read after the dismissal. The
        // delegate is weak because the opener may have gone meanwhile.
        const int chosen = m_selected;
        const Weak<SelectIconDelegate> delegate = m_delegate;
        dismissRootLayer(Fade::Yes);
        if (delegate) {
            delegate->onIconSelected(chosen);
        }
    });
    load("SelectIcon.ccbi");
    m_BtnOk->setTouchPriority(priority::kBoxButton);
    onSuccess(ProfileAction::GetProfile, &ZSelectIcon::notifyMsg);
    showIcons();
}

void ZSelectIcon::open(SelectIconDelegate* delegate) {
    // The delegate is set only after present returns, so neither the constructor nor onPresented
    // may rely on it.
    present<ZSelectIcon>()->setDelegate(delegate);
}

void ZSelectIcon::onPresented() {
    post(ProfileAction::GetProfile);
}

void ZSelectIcon::notifyMsg(DataView reply) {
    // The reply moves the mark to the player's present head, replacing any tap made while waiting.
    m_selected = ZPlayer::currPlayer()->getIconID();
    // Emptied so that a second reply doesn't list the heads twice. m_unlocked is kept, and its
    // entries are overwritten by id.
    m_iconList.clear();
    std::vector<const ZCard*> cards;
    for (const auto& [id, card] : ZCard::cards) {
        if (id <= kLastHead) {
            cards.push_back(&card);
        }
    }
    // Groups the heads by race, and by id within a race: race 1 with id 500 comes before race 2
    // with id 10.
    std::ranges::sort(
        cards, [](const ZCard* a, const ZCard* b) { return std::pair(a->race, a->id) < std::pair(b->race, b->id); });
    for (const ZCard* card : cards) {
        m_iconList.push_back(card->id);
    }
    for (const DataView entry : reply["Card"]) {
        m_unlocked[entry["ID"].asInt()] = entry["Status"].asInt();
    }
    showIcons();
}

void ZSelectIcon::showIcons() {
    // Any original icon other than the second avatar falls back to the first. This head leads the
    // grid and is never locked, whatever the server reports.
    const int defaultHead =
        ZPlayer::currPlayer()->getOriIconId() == items::kSecondAvatar ? items::kSecondAvatar : items::kFirstAvatar;
    std::vector<Entry> entries{{defaultHead, false}};
    for (const int id : m_iconList) {
        const auto status = m_unlocked.find(id);
        // A head is open only if the server listed it with a nonzero status; one it left out
        // counts as locked.
        entries.push_back({id, status == m_unlocked.end() || status->second == 0});
    }
    m_icons.show(std::move(entries), false);
}

namespace profile {

void changeAvatar(int iconId) {
    // Only sends the request. A window that wants to react listens for the reply to ChangeAvatar,
    // as the settings do.
    ZWindow::post(ProfileAction::ChangeAvatar, {{"Avatar", iconId}});
}

bool mayRename() {
    return ZPlayer::currPlayer()->getHasRename() == 0;
}

void rename(const Node* renameButton) {
    // A hidden button stands for a rename already used, since its owners hide it when mayRename is
    // false. That answer is not asked for again here, so callers must keep the visibility current.
    if (!renameButton || !renameButton->isVisible()) {
        return;
    }
    if (ZPlayer::currPlayer()->getLevel() < kRenameLevel) {
        ZWindow::messageBox(text("ZCOM_CHG_NAME_NEED_LV5"));
        return;
    }
    present<ZChangeUserInfoWindow>();
}

} // namespace profile
} // namespace game
