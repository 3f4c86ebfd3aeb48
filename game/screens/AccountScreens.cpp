/*
 * Lets other code reach the login, city, assistant and messenger features through plain functions,
 * without including their classes. Most calls pass straight on to a window or a shared instance,
 * while the toast, the check-in dialog and the friends window only write a log line.
 */
#include "game/account/assistant/ZAssistData.h"
#include "game/account/city/ZMainCityWindow.h"
#include "game/account/login/ZLoginMainWindow.h"
#include "game/account/login/ZUpdateWindow.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/foundation/Screens.h"
#include "game/foundation/window/Build.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void showAchievementTip(int) {
    notAvailable("The achievement toast");
}

void readAssistData(DataView reply) {
    ZAssistData::getInstance()->ParseData(reply);
}

Ref<ZWindow> createLoginWindow() {
    return build<ZLoginMainWindow>();
}

Ref<ZWindow> createUpdateWindow() {
    return build<ZUpdateWindow>();
}

Ref<ZWindow> createMainCity() {
    return build<ZMainCityWindow>();
}

bool isChristmasDay() {
    return ZMainCityWindow::isChristmasDay();
}

bool isNewYearDay() {
    return ZMainCityWindow::isNewYearDay();
}

void showCheckIn(int) {
    notAvailable("The check-in dialog");
}

void openFriendsFromChat() {
    notAvailable("The friends window");
}

// Clearing the own user here is what makes the next createLineMeIfMissing create a new one.
void resetLineFriends() {
    ZLineFriendManager::setLineUserLoign();
    ZLineFriendManager::getInstance()->setLineMe(nullptr);
    ZLineFriendManager::getInstance()->clearFriends();
}

// Returns true only when this call created the user, so a caller can tell a first time from a
// repeat.
bool createLineMeIfMissing() {
    ZLineFriendManager* messenger = ZLineFriendManager::getInstance();
    if (messenger->getLineMe()) {
        return false;
    }
    messenger->setLineMe(make<ZLineUser>());
    return true;
}

// Anything but an array counts as having no friends. A list is parsed completely before it
// replaces the old one, so the manager never holds half of it.
void readLineFriends(DataView friends) {
    if (!friends.isArray()) {
        ZLineFriendManager::getInstance()->clearFriends();
        return;
    }
    ZLineFriendManager::Friends list;
    for (const DataView entry : friends) {
        list.push_back(ZLineUser::parse(entry));
    }
    ZLineFriendManager::getInstance()->setFriends(std::move(list));
}

} // namespace game::screens
