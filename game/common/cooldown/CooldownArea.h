/// The countdown under a button while its cooldown runs, as the hunts, the boss and the guild battle's refresh show it.
#pragma once

#include "game/foundation/Prelude.h"

#include <functional>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The button's title rises above the countdown while it shows. Returns whether the cooldown is over, in which case
/// the countdown and its hint are hidden; otherwise `atZero` runs when the countdown ends. A button with no hint
/// beside its countdown passes none.
bool showCooldown(Label* timer, Label* hint, Button* button, int end, std::function<void()> atZero = {});

} // namespace game
