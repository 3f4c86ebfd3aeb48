/*
 * Keeps one opener function for each guild screen, so that a window can open another without
 * including it. An Opener object stores its function at the index of its screen, and open() calls
 * it or reports by name that the screen is not available.
 */
#include "game/guild/GuildScreens.h"

#include "game/foundation/Screens.h"

#include <array>
#include <string_view>

namespace game::guild {
namespace {

// Caves has to stay the last enumerator. A new screen needs its name at the same place in kNames,
// as a missing one would compile and leave an empty name.
constexpr std::size_t kScreens = static_cast<std::size_t>(Screen::Caves) + 1;

/// In the order of `Screen`.
constexpr std::array<std::string_view, kScreens> kNames{
    "The guild league",
    "The guild battle",
    "The guild rankings",
    "The league's guild rankings",
    "The league's player rankings",
    "The guild hall",
    "The guild shop",
    "The guardian hall",
    "The guild caves",
};

/// Constant-initialised, so that openers registered while the library loads find it ready.
constinit std::array<void (*)(), kScreens> g_openers{};

} // namespace

// A negative value becomes a huge index in the cast, so the one comparison rejects both ends.
bool isAnswered(Screen screen) {
    const auto index = static_cast<std::size_t>(screen);
    return index < kScreens && g_openers[index] != nullptr;
}

std::string_view nameOf(Screen screen) {
    const auto index = static_cast<std::size_t>(screen);
    return index < kScreens ? kNames[index] : "An unknown guild screen";
}

bool open(Screen screen) {
    const auto index = static_cast<std::size_t>(screen);
    if (!isAnswered(screen)) {
        screens::notAvailable(nameOf(screen));
        return false;
    }
    g_openers[index]();
    return true;
}

Opener::Opener(Screen screen, void (*open)()) {
    g_openers[static_cast<std::size_t>(screen)] = open;
}

} // namespace game::guild
