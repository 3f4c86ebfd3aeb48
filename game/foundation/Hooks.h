/// The calls that a lower floor of the foundation makes to a higher one: data to what shows it, and everything to the
/// game manager. Each is answered once, beside its answer, when the library loads (scripts/check-includes gives the
/// floors). Callers write `hooks::showLevelUp(level)`.
#pragma once

#include "game/foundation/Screens.h"
#include "platform/actions/CallAction.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Trackable;
} // namespace engine

namespace game {

class ZDataRequest;
class ZMessageDelegate;

/// Told to the Java side for the advertising networks (manager/AdvertiseDelegate.h).
enum class TrackEvent { FirstStartBegun = 1, FirstStartEnded = 2, GuidedPurchase = 4 };

namespace hooks {

using screens::Hook;

/// Answers a hook while the library loads: `const hooks::Answer kAnswer(hooks::restart, [] { ... });`.
template <class Signature>
class Answer {
public:
    Answer(Hook<Signature>& hook, typename Hook<Signature>::Function function) { hook.answer(function); }
};

// The model

/// The current player's, which keys the settings of each player.
inline constinit Hook<int()> currentUserId{"The player"};
/// The files of an avatar's head, and of a card's or a magic's picture, small or large.
inline constinit Hook<std::string(int iconId)> headPicture{"The player"};
inline constinit Hook<std::string(int cardId, bool large)> cardPicture{"The cards"};
inline constinit Hook<std::string(int magicId, bool large)> magicPicture{"The magics"};

// The window stack

/// The busy indicator, over every window, while a request waits for its reply.
inline constinit Hook<void()> startBusy{"The busy indicator"};
inline constinit Hook<void()> stopBusy{"The busy indicator"};
/// What lies over every window.
inline constinit Hook<engine::Node*()> topLayer{"The window stack"};

// The cells

/// Empties the pool of unused cells, whose pictures the bag is about to drop.
inline constinit Hook<void()> recycleCells{"The cell pool"};

// The guide

inline constinit Hook<bool(int guide, int step)> isGuidePassed{"The guide"};
/// Reconciles the guides passed here with the server's list of them.
inline constinit Hook<void(DataView guideIds)> updateGuides{"The guide"};
/// The lesson on buying energy, on a screen with its energy button; true when it has started.
inline constinit Hook<bool(engine::Node* screen, engine::Node* energyButton, bool isDue)> startEnergyGuide{"The guide"};

// The dialogs

/// A message box in the queue. With `canCancel` it has both buttons; `ok` runs on OK, if given.
inline constinit Hook<void(std::string_view text, std::string_view title, bool canCancel, Ref<CallAction> ok)>
    showMessage{"The message box"};
/// A message box with one button, whose delegate hears how it closed.
inline constinit Hook<void(std::string_view text, ZMessageDelegate* delegate)> showMessageTo{"The message box"};
/// A question with both buttons, which lives no longer than the asker.
inline constinit Hook<void(engine::Trackable* asker, std::string_view text, std::function<void()> ok)> confirm{
    "The message box"};
inline constinit Hook<void(int level)> showLevelUp{"The level-up box"};

// The game manager, and through it the Java side

/// Hands a request to the server link, to which it is the target of its reply.
inline constinit Hook<bool(ZDataRequest& request)> sendRequest{"The game manager"};
/// Ends the session and goes back to the log-in window.
inline constinit Hook<void()> restart{"The game manager"};
/// The music of the city, which changes on festival days.
inline constinit Hook<int()> cityMusic{"The game manager"};
inline constinit Hook<void(TrackEvent event)> trackEvent{"The tracking"};
/// Unless forced, it asks only while the player's own messenger record is unknown.
inline constinit Hook<void(bool force)> requestLineFriends{"The messenger"};
inline constinit Hook<void(int feedId, std::string_view object)> postLineFeed{"The messenger"};
/// The store's window, where gold is bought.
inline constinit Hook<void()> showPurchases{"The store"};
/// The invitation with the player's code, and the way to send one to the microblog.
inline constinit Hook<std::string()> invitationText{"The invitation"};
inline constinit Hook<void(std::string_view message)> sendMicroblogInvitation{"The microblog"};

} // namespace hooks
} // namespace game
