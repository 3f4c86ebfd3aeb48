/// The shop's and the events' windows that other folders open.
#pragma once

#include "game/foundation/Screens.h"

namespace game::screens {

inline Screen Fragments{"The fragment exchange"}; ///< The exchange window, at the card fragments.
inline Screen Activities{"The activities window"};

} // namespace game::screens
