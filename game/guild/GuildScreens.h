/// The guild's windows: its hub, which the city opens, and those that its own windows open.
#pragma once

#include "game/foundation/Screens.h"

namespace game::screens {

inline Screen Guild{"The guild"}; ///< The entry, or the hub of a member.
inline Screen GuildLeague{"The guild league"};
inline Screen GuildBattle{"The guild battle"};
inline Screen GuildRankings{"The guild rankings"};
inline Screen LeagueRankings{"The league's guild rankings"};
inline Screen PlayerRankings{"The league's player rankings"};
inline Screen GuildHall{"The guild hall"};
inline Screen GuildShop{"The guild shop"};
inline Screen Guardians{"The guardian hall"};
inline Screen Caves{"The guild caves"};

} // namespace game::screens
