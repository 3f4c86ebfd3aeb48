/*
 * Turns a tap on a button of the panel into the opening of a screen, through a table whose rows
 * follow the buttons' tags. The constructor registers its bindings and click handler first, then
 * loads the layout and gives the buttons the icons named in the table. A dot on the mail button
 * shows unread mail; it is set at construction and again whenever kMailChanged arrives.
 */
#include "game/account/city/ZMainMenu.h"

#include "game/account/AccountScreens.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/battle/BattleScreens.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/Build.h"
#include "platform/controls/Button.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZMainMenu> kRegistered;

// Gives each screen a plain function of its own, so that its address fits the bare function
// pointer in Entry, which can't carry a captured argument.
template <const screens::Screen& screen>
void open() {
    screens::open(screen);
}

void openFriends() {
    if (!ZLineFriendManager::checkAndTipIsGuest()) {
        screens::open(screens::LineFriends);
    }
}

struct Entry {
    int icon;
    void (*action)();
};

/// In the order of the buttons' tags.
constexpr Entry kEntries[] = {
    {1, open<screens::CardHandbook>}, {2, open<screens::MagicHandbook>},
    {3, open<screens::Achievements>}, {4, open<screens::Replays>},
    {5, open<screens::CardSale>},     {11, open<screens::MagicSale>},
    {6, [] { screens::openVip(); }},  {7, openFriends},
    {8, open<screens::Mail>},         {9, open<screens::Settings>},
    {10, CrossDelegate::ShowHelp},
};
constexpr int kFirstTag = 1;
// Row 8 of kEntries, since tags start at 1. The icon number is no guide to the tag: mail has tag 9
// but icon 8.
constexpr int kMailTag = 9;

} // namespace

ZMainMenu::ZMainMenu() {
    bindByTag("m_pBtns", m_pBtns, kFirstTag, Presence::Optional);
    on("onBtnClick", [](int tag) {
        playButtonSound();
        // With eleven rows, tags 1 to 11 pass; another tag only plays the sound.
        if (tag >= kFirstTag && tag < kFirstTag + std::ssize(kEntries)) {
            kEntries[tag - kFirstTag].action();
        }
    });
    load("MainMenu.ccbi", {"ui/menu960.plist"});

    // The index runs over the buttons but also reads kEntries, so the array's size and the table's
    // must change together.
    for (std::size_t index = 0; index < m_pBtns.size(); ++index) {
        ZUIHelper::setButtonImg(fmt::format("cd_icon{}.png", kEntries[index].icon), m_pBtns[index]);
    }
    observe(kMailChanged, &ZMainMenu::notifyMailChange);
    notifyMailChange();
}

bool ZMainMenu::hasUnreadMail() {
    // Compares ids instead of counting mails: a newest id of 120 with 118 stored as seen means
    // unread, while 120 with 120 does not.
    return ZPlayer::currPlayer()->getMaxMailID() > ZGameConfig::getIntValue(settings::kHighestMailSeen);
}

void ZMainMenu::notifyMailChange() {
    Button* mail = m_pBtns[kMailTag - kFirstTag];
    if (Node* mark = setGlow(mail, hasUnreadMail(), glow::kDot, glow::kAttentionTag)) {
        mark->setPosition({mail->getContentSize().width / 2, 0});
    }
}

} // namespace game
