#include "game/foundation/Screens.h"

#include "game/foundation/Openers.h"
#include "platform/core/Log.h"

#include <array>
#include <utility>

namespace game::screens {
namespace {

using ScreenHook = Hook<void(Opening)>;

/// Each screen's name in the log. Every screen has one, whatever the order here.
constexpr std::pair<Screen, std::string_view> kNames[]{
    {Screen::Strengthening, "The strengthening window"},
    {Screen::Awakening, "The awakening altar"},
    {Screen::FourSymbols, "The four symbols"},
    {Screen::Replays, "The replay list"},
    {Screen::CardSale, "The card sale"},
    {Screen::MagicSale, "The magic sale"},

    {Screen::RewardCentre, "The reward centre"},
    {Screen::Assistant, "The daily assistant"},
    {Screen::LineFriends, "The messenger friend window"},
    {Screen::PlayerInfo, "The player's profile"},
    {Screen::CardHandbook, "The card handbook"},
    {Screen::MagicHandbook, "The magic handbook"},
    {Screen::Achievements, "The achievement list"},
    {Screen::Mail, "The mail window"},
    {Screen::Settings, "The settings window"},

    {Screen::ChapterMap, "The chapter map"},
    {Screen::WeeklyBattles, "The arena"},
    {Screen::HeavenTower, "The heaven tower"},
    {Screen::Temple, "The temple"},
    {Screen::HellTower, "The hell tower"},
    {Screen::Dungeons, "The dungeon list"},
    {Screen::Colosseum, "The colosseum"},
    {Screen::BossInvasion, "The boss invasion"},
    {Screen::GhostHunt, "The ghost hunt"},
    {Screen::ThreeRealmContest, "The three-realm contest"},

    {Screen::Fragments, "The fragment exchange"},
    {Screen::Activities, "The activities window"},

    {Screen::Guild, "The guild"},
};

constexpr std::size_t kScreens = std::size(kNames);

/// The names in the order of `Screen`; a screen that is named twice, or not at all, does not compile.
consteval std::array<std::string_view, kScreens> namesInOrder() {
    std::array<std::string_view, kScreens> names{};
    for (const auto& [screen, name] : kNames) {
        const auto index = static_cast<std::size_t>(screen);
        if (index >= kScreens || !names[index].empty() || name.empty()) {
            throw "every screen needs one name";
        }
        names[index] = name;
    }
    return names;
}

template <std::size_t... Index>
constexpr std::array<ScreenHook, kScreens> makeOpeners(std::index_sequence<Index...>) {
    constexpr std::array<std::string_view, kScreens> names = namesInOrder();
    return {ScreenHook{names[Index]}...};
}

constinit std::array<ScreenHook, kScreens> g_openers = makeOpeners(std::make_index_sequence<kScreens>());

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
