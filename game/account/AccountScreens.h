/// The account's and the social windows that other folders open.
#pragma once

#include "game/foundation/Screens.h"

namespace game::screens {

inline Screen RewardCentre{"The reward centre"};
inline Screen Assistant{"The daily assistant"}; ///< Without a fade.
inline Screen LineFriends{"The messenger friend window"};
inline Screen PlayerInfo{"The player's profile"};
inline Screen CardHandbook{"The card handbook"};
inline Screen MagicHandbook{"The magic handbook"};
inline Screen Achievements{"The achievement list"};
inline Screen Mail{"The mail window"};
inline Screen Settings{"The settings window"};

} // namespace game::screens
