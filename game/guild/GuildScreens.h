/// The guild's screens that its own windows open by id, so that a screen which is not built yet is logged in one place.
#pragma once

#include "game/foundation/Prelude.h"

#include <string_view>

namespace game::guild {

enum class Screen {
    League,
    Battle,
    Rankings,
    /// The league's rankings of guilds and of players.
    LeagueRankings,
    PlayerRankings,
    Hall,
    Shop,
    Guardians,
    Caves,
};

/// False, and a line in the log, for a screen that no window has registered.
bool open(Screen screen);
/// Whether a window has registered for the screen.
bool isAnswered(Screen screen);
/// The name that the log gives the screen.
std::string_view nameOf(Screen screen);

/// Registered beside a window:
///
///     const guild::Opener kOpener(guild::Screen::Hall, [] { present<ZFactionHallWindow>(); });
class Opener {
public:
    Opener(Screen screen, void (*open)());
};

} // namespace game::guild
