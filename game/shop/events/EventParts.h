/// What several event panels share: a reward slot of the rings and tasks, and a price that is asked for once.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Weak.h"

#include <functional>
#include <string>

namespace game {

class ZRichSprite;

/// A prop shows its icon in the slot; anything else a handbook cell inside it, which opens its details on a tap.
/// `isPlain` tells which is which.
void showRewardSlot(ZRichSprite* slot, int itemId, bool isPlain);

/// Once the player has agreed to the price, the action goes ahead without asking again.
class AskOnce {
public:
    void ask(Trackable* asker, const std::string& question, const std::string& title, std::function<void()> proceed);
    bool isAccepted() const { return m_accepted; }

private:
    bool m_accepted = false;
};

} // namespace game
