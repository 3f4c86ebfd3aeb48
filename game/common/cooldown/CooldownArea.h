/// The countdown under a fight button while its cooldown runs, as the hunts and the boss show it.
#pragma once

#include "game/foundation/Prelude.h"

#include <functional>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The button's title rises above the countdown while it shows. Returns whether the cooldown is over, in which case
/// the countdown and its hint are hidden; otherwise `atZero` runs when the countdown ends.
bool showCooldown(Label* timer, Label* hint, Button* button, int end, std::function<void()> atZero = {});

} // namespace game
