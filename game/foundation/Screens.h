/// Every call from a lower folder to a screen or service of a higher one, and from one feature to another.
/// game/screens/ implements them; it is the one place that knows every screen.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

namespace game {

class ZPlayer;

namespace screens {

// From the player's model, which knows no window

void showLevelUp(int level);
/// Hands the guide the server's list of passed guides.
void readGuideLog(DataView guideIds);

// Cards

/// The deck overview of that player, or of the current one.
void openDeck(ZPlayer* player = nullptr);

// Account, hub and social

/// The toast for an achievement that has just been reached.
void showAchievementTip(int achievementId);
/// Hands the daily assistant its counters.
void readAssistData(DataView reply);

// Game modes

// Shop and events

void openShop();
void openVip();
/// Hands the limited-time activities their counters.
void readActiveInfo(DataView activeInfo);

} // namespace screens
} // namespace game
