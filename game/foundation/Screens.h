/// Every call from a lower folder to a screen or service of a higher one, and from one feature to another.
/// game/screens/ implements them; it is the one place that knows every screen.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string>
#include <vector>

namespace game {

class ZPlayer;
class ZWindow;

namespace screens {

/// The windows that the city and its menu open.
enum class Screen {
    ChapterMap, ///< Behind the loading screen.
    Strengthening,
    WeeklyBattles,
    HeavenTower, ///< Behind the loading screen.
    Temple,
    HellTower,
    Awakening,
    FourSymbols,
    Dungeons,
    Guild,
    Fragments, ///< The exchange window, at the card fragments.
    Colosseum,
    Activities,
    RewardCentre,
    Assistant, ///< Without a fade.
    BossInvasion,
    GhostHunt,
    LineFriends,
    PlayerInfo,
    CardHandbook,
    MagicHandbook,
    Achievements,
    Replays, ///< Of all battle types.
    CardSale,
    MagicSale,
    Mail,
    Settings,
};

/// False when this build lacks the window.
bool open(Screen screen);

// Cards

/// Makes the battle controller, which listens for battles from then on.
void prepareBattles();
/// The deck overview of that player, or of the current one.
void openDeck(ZPlayer* player = nullptr);
/// The details of an item of the catalogue: at level 0, without a delegate or buttons.
void showCardDetail(int cardId);
void showMagicDetail(int magicId);
/// The deck's editors, in place of the current window.
void replaceWithCardEditor();
void replaceWithMagicEditor();

/// For the first-start sequence. The last two do nothing unless the battle controller holds a window, which is
/// dismissed with a fade but no animation of its own, or has its exit hook run.
void startBossBattle(DataView reply);
void dismissBattleWindow();
void exitBattleWindow();
/// The forge opens these two, and has checked by then that splitting is unlocked.
void openCardSplit();
void openTreasury();
/// The roulette, without a fade: `pairs` holds an item id and a count for each slot, and it stops on slot `target`.
void showRewardRoll(const std::vector<int>& pairs, int target);

// Account, hub and social

/// These three are built but not shown. The log-in window is a `LoginScreen`.
Ref<ZWindow> createLoginWindow();
Ref<ZWindow> createUpdateWindow();
Ref<ZWindow> createMainCity();
bool isChristmasDay();
bool isNewYearDay();
/// The daily check-in, with today's place in its table.
void showCheckIn(int dayIndex);

/// The friends window as the chat opens it: of type 3, without a fade.
void openFriendsFromChat();
/// For a new log-in: no guest, a messenger user, and neither an own record nor friends yet.
void resetLineFriends();
/// Gives the player an empty messenger record; false when there was one already.
bool createLineMeIfMissing();
/// Replaces the messenger friends by the Java side's list, which may be absent.
void readLineFriends(DataView friends);

/// The toast for an achievement that has just been reached.
void showAchievementTip(int achievementId);
/// Hands the daily assistant its counters.
void readAssistData(DataView reply);

// Game modes

/// The meeting with a ghost, from the object of the notification "GhostMeet".
void openGhostMeet(Object* ghost);

// Shop and events

void openShop();
void openVip();
/// The window that sells gold, with a fade.
void openPurchases();
/// Hands the limited-time activities their counters.
void readActiveInfo(DataView activeInfo);

} // namespace screens
} // namespace game
