#include "game/foundation/Screens.h"

#include "game/foundation/Openers.h"
#include "platform/core/Log.h"

#include <array>

namespace game::screens {
namespace {

using ScreenHook = Hook<void(Opening)>;

constexpr std::size_t kScreens = static_cast<std::size_t>(Screen::Guild) + 1;

/// In the order of `Screen`.
constinit std::array<ScreenHook, kScreens> g_openers{
    ScreenHook{"The strengthening window"},
    ScreenHook{"The awakening altar"},
    ScreenHook{"The four symbols"},
    ScreenHook{"The replay list"},
    ScreenHook{"The card sale"},
    ScreenHook{"The magic sale"},

    ScreenHook{"The reward centre"},
    ScreenHook{"The daily assistant"},
    ScreenHook{"The messenger friend window"},
    ScreenHook{"The player's profile"},
    ScreenHook{"The card handbook"},
    ScreenHook{"The magic handbook"},
    ScreenHook{"The achievement list"},
    ScreenHook{"The mail window"},
    ScreenHook{"The settings window"},

    ScreenHook{"The chapter map"},
    ScreenHook{"The arena"},
    ScreenHook{"The heaven tower"},
    ScreenHook{"The temple"},
    ScreenHook{"The hell tower"},
    ScreenHook{"The dungeon list"},
    ScreenHook{"The colosseum"},
    ScreenHook{"The boss invasion"},
    ScreenHook{"The ghost hunt"},
    ScreenHook{"The three-realm contest"},

    ScreenHook{"The fragment exchange"},
    ScreenHook{"The activities window"},
    ScreenHook{"The temple's exchange"},

    ScreenHook{"The guild"},
};

ScreenHook* openerOf(Screen screen) {
    const auto index = static_cast<std::size_t>(screen);
    return index < g_openers.size() ? &g_openers[index] : nullptr;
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
    &openShop,
    &openVip,
    &openPurchases,
    &readActiveInfo,
    &openLadderRewards,
};

} // namespace

void notAvailable(std::string_view what) {
    log("{} is not available", what);
}

bool open(Screen screen, Opening how) {
    ScreenHook* opener = openerOf(screen);
    if (!opener) {
        notAvailable("An unknown screen");
        return false;
    }
    const bool isAnswered = opener->isAnswered();
    (*opener)(how);
    return isAnswered;
}

std::string_view nameOf(Screen screen) {
    const ScreenHook* opener = openerOf(screen);
    return opener ? opener->what() : std::string_view("An unknown screen");
}

std::vector<std::string_view> unanswered() {
    std::vector<std::string_view> names;
    for (const ScreenHook& opener : g_openers) {
        if (!opener.isAnswered()) {
            names.push_back(opener.what());
        }
    }
    for (const HookBase* call : kCalls) {
        if (!call->isAnswered()) {
            names.push_back(call->what());
        }
    }
    return names;
}

Opener::Opener(Screen screen, void (*open)(Opening)) {
    if (ScreenHook* opener = openerOf(screen)) {
        opener->answer(open);
    }
}

} // namespace game::screens
