/// How a mode sells more attempts of something: at the limit a box only says so; short of it the player is asked.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Weak.h"

#include <functional>
#include <string_view>

namespace game {

/// `limit - made` for the question, at the end of the range for counts from the server that are far apart.
int attemptsLeft(int made, int limit);

/// `buy` runs when the player agrees and `asker` still lives. `limitText` and `question` are finished texts.
void askToBuyAttempts(Trackable* asker, int made, int limit, std::string_view limitText, std::string_view question,
                      std::function<void()> buy);

} // namespace game
