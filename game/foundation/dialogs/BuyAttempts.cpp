#include "game/foundation/dialogs/BuyAttempts.h"

#include "game/foundation/dialogs/ZMessageBox.h"
#include "platform/core/Numbers.h"

#include <cstdint>

namespace game {

int attemptsLeft(int made, int limit) {
    return engine::toInt(std::int64_t{limit} - made);
}

void askToBuyAttempts(Trackable* asker, int made, int limit, std::string_view limitText, std::string_view question,
                      std::function<void()> buy) {
    // Only an exact match is the limit: a server that lets the count run past it is not second-guessed.
    if (made == limit) {
        ZMessageBox::show(limitText);
    } else {
        ZMessageBox::confirm(asker, question, {}, std::move(buy));
    }
}

} // namespace game
