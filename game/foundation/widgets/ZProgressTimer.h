/// The progress bar of layouts.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/render/ProgressTimer.h"

namespace game {

/// The engine's timer draws with its sprite's material and opacity, so it follows an alpha texture by itself.
using ZProgressTimer = ProgressTimer;

} // namespace game
