/*
 * Keeps the registry that links each screen to the function that opens it, and lists what is still
 * unanswered. Screens and openers enter themselves from their constructors while the library
 * loads, and open later finds the function by the screen's address. Hooks hold their own answers
 * and take no part in the registry.
 */
#include "game/foundation/Screens.h"

#include "game/foundation/Openers.h"
#include "platform/core/Log.h"

#include <unordered_map>

namespace game::screens {
namespace {

/// The screens and their openers, which register while the library loads in any order: each by the screen's address.
struct Registry {
    std::vector<const Screen*> screens;
    // Since the address is the key, two screens with the same name stay separate.
    std::unordered_map<const Screen*, void (*)(Opening)> openers;
};

// The local static is built on first use, so a constructor in any source file can register before
// this file's own statics are ready.
Registry& registry() {
    static Registry instance;
    return instance;
}

/// Every upward call but the openers: a new one in Screens.h belongs here too.
const HookBase* const kCalls[]{
    &prepareBattles,
    &openDeck,
    &showCardDetail,
    &showMagicDetail,
    &replaceWithCardEditor,
    &replaceWithMagicEditor,
    &startBossBattle,
    &dismissBattleWindow,
    &exitBattleWindow,
    &openCardSplit,
    &openTreasury,
    &showRewardRoll,
    &createLoginWindow,
    &createUpdateWindow,
    &createMainCity,
    &isChristmasDay,
    &isNewYearDay,
    &showCheckIn,
    &openFriendsFromChat,
    &resetLineFriends,
    &createLineMeIfMissing,
    &readLineFriends,
    &showAchievementTip,
    &readAssistData,
    &openGhostMeet,
    &openLadderExchange,
    &openTempleExchange,
    &openShop,
    &openVip,
    &openPurchases,
    &readActiveInfo,
};

} // namespace

void notAvailable(std::string_view what) {
    log("{} is not available", what);
}

Screen::Screen(std::string_view name) : m_name(name) {
    registry().screens.push_back(this);
}

bool Screen::isAnswered() const {
    return registry().openers.contains(this);
}

bool open(const Screen& screen, Opening how) {
    const auto opener = registry().openers.find(&screen);
    if (opener == registry().openers.end()) {
        notAvailable(screen.name());
        return false;
    }
    opener->second(how);
    return true;
}

const std::vector<const Screen*>& allScreens() {
    return registry().screens;
}

std::vector<std::string_view> unanswered() {
    std::vector<std::string_view> names;
    for (const Screen* screen : allScreens()) {
        if (!screen->isAnswered()) {
            names.push_back(screen->name());
        }
    }
    // Hooks do not list themselves as screens do, so they are taken from the array above. Two
    // hooks that share a name, such as the pair for the battle window, can make it appear twice.
    for (const HookBase* call : kCalls) {
        if (!call->isAnswered()) {
            names.push_back(call->what());
        }
    }
    return names;
}

// Only the address is taken, so the screen may be constructed later than its opener. A second
// opener for the same screen replaces the first.
Opener::Opener(const Screen& screen, void (*open)(Opening)) {
    registry().openers[&screen] = open;
}

} // namespace game::screens
