/// The game modes' windows that other folders open.
#pragma once

#include "game/foundation/Screens.h"

namespace game::screens {

inline Screen ChapterMap{"The chapter map"}; ///< Behind the loading screen.
inline Screen WeeklyBattles{"The arena"};
inline Screen HeavenTower{"The heaven tower"}; ///< Behind the loading screen.
inline Screen Temple{"The temple"};
inline Screen HellTower{"The hell tower"};
inline Screen Dungeons{"The dungeon list"};
inline Screen Colosseum{"The colosseum"};
inline Screen BossInvasion{"The boss invasion"};
inline Screen GhostHunt{"The ghost hunt"};
inline Screen ThreeRealmContest{"The three-realm contest"}; ///< The weekly battle menu's right button.

} // namespace game::screens
