/// What happens when a screen is asked for that this build does not have.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Log.h"

namespace game::screens {

inline void notAvailable(std::string_view screen) {
    log("{} is not available", screen);
}

} // namespace game::screens
