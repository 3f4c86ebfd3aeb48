#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void showAchievementTip(int) {
    notAvailable("The achievement toast");
}

void readAssistData(DataView) {
    notAvailable("The daily assistant");
}

Ref<ZWindow> createLoginWindow() {
    notAvailable("The log-in window");
    return nullptr;
}

Ref<ZWindow> createUpdateWindow() {
    notAvailable("The update window");
    return nullptr;
}

Ref<ZWindow> createMainCity() {
    notAvailable("The city");
    return nullptr;
}

bool isChristmasDay() {
    return false;
}

bool isNewYearDay() {
    return false;
}

void openFriendsFromChat() {
    notAvailable("The friends window");
}

void resetLineFriends() {
    notAvailable("The messenger");
}

bool createLineMeIfMissing() {
    notAvailable("The messenger");
    return false;
}

void readLineFriends(DataView) {
    notAvailable("The messenger");
}

} // namespace game::screens
