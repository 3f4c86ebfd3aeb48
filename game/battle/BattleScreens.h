/// The card collection's windows that other folders open.
#pragma once

#include "game/foundation/Screens.h"

namespace game::screens {

inline Screen Strengthening{"The strengthening window"};
inline Screen Awakening{"The awakening altar"};
inline Screen FourSymbols{"The four symbols"};
inline Screen Replays{"The replay list"}; ///< Of all battle types.
inline Screen CardSale{"The card sale"};
inline Screen MagicSale{"The magic sale"};

} // namespace game::screens
