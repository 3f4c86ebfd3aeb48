/// How one folder opens a window that another has, and every call from a lower folder to a service of a higher one.
/// Each is answered by the folder that has the window, which registers its answer beside it
/// (game/foundation/Openers.h).
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"
#include "platform/core/Ref.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace game {

class ZPlayer;
class ZWindow;

namespace screens {

/// Says in the log that this build lacks a screen or a service: the one place that does.
void notAvailable(std::string_view what);

/// What a hook of any signature shares: its name in the log, and whether a folder has answered it.
class HookBase {
public:
    constexpr explicit HookBase(std::string_view what) : m_what(what) {}
    constexpr std::string_view what() const { return m_what; }
    bool isAnswered() const { return m_isAnswered; }

protected:
    void markAnswered() { m_isAnswered = true; }

private:
    std::string_view m_what;
    bool m_isAnswered = false;
};

/// A call that a higher folder answers. It is constant-initialised, so that answers registered while the library
/// loads find it ready whatever the order of the sources. Unanswered, it logs and gives an empty result.
template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> : public HookBase {
public:
    using Function = Result (*)(Args...);

    using HookBase::HookBase;

    Result operator()(Args... args) const {
        if (!m_function) {
            notAvailable(what());
            return Result();
        }
        return m_function(std::forward<Args>(args)...);
    }

    void answer(Function function) {
        m_function = function;
        markAnswered();
    }

private:
    Function m_function = nullptr;
};

/// How a window is shown: over the window on top, or in its place (the stack's animated replace).
enum class Opening { Present, Replace };

/// A window that one folder opens and another has. The folder that has it declares it in a header of its own, which
/// every feature may include (game/modes/ModeScreens.h and the like), and registers its opener beside the window
/// (game/foundation/Openers.h), so that a new screen touches that folder only:
///
///     inline Screen Temple{"The temple"};
///
/// Declare screens in those headers only, at namespace scope, as above: each takes its place in the list of screens
/// while the library loads.
class Screen {
public:
    /// `name` is the screen's name in the log.
    explicit Screen(std::string_view name);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    std::string_view name() const { return m_name; }
    /// Whether a folder has registered an opener.
    bool isAnswered() const;

private:
    std::string_view m_name;
};

/// False when this build lacks the window; that is logged.
bool open(const Screen& screen, Opening how = Opening::Present);

/// The screens and calls that no folder has answered, by name.
std::vector<std::string_view> unanswered();
/// Every screen that a folder has declared, in no particular order.
const std::vector<const Screen*>& allScreens();

// Cards

/// Makes the battle controller, which listens for battles from then on.
inline constinit Hook<void()> prepareBattles{"The battle controller"};
/// The deck overview of that player, or of the current one (null).
inline constinit Hook<void(ZPlayer*)> openDeck{"The deck overview"};
/// The details of an item of the catalogue: at level 0, without a delegate or buttons.
inline constinit Hook<void(int)> showCardDetail{"The card detail"};
inline constinit Hook<void(int)> showMagicDetail{"The magic detail"};
/// The deck's editors, in place of the current window.
inline constinit Hook<void()> replaceWithCardEditor{"The card editor"};
inline constinit Hook<void()> replaceWithMagicEditor{"The magic editor"};
/// For the first-start sequence. The last two do nothing unless the battle controller holds a window, which is
/// dismissed with a fade but no animation of its own, or has its exit hook run.
inline constinit Hook<void(DataView)> startBossBattle{"The first battle"};
inline constinit Hook<void()> dismissBattleWindow{"The battle window"};
inline constinit Hook<void()> exitBattleWindow{"The battle window"};
/// The forge opens these two, and has checked by then that splitting is unlocked.
inline constinit Hook<void()> openCardSplit{"The card split"};
inline constinit Hook<void()> openTreasury{"The treasury"};
/// The roulette, without a fade: `pairs` holds an item id and a count for each slot, and it stops on slot `target`.
inline constinit Hook<void(const std::vector<int>&, int)> showRewardRoll{"The reward roll"};

// Account, hub and social

/// These three are built but not shown. The log-in window is a `LoginScreen`.
inline constinit Hook<Ref<ZWindow>()> createLoginWindow{"The log-in window"};
inline constinit Hook<Ref<ZWindow>()> createUpdateWindow{"The update window"};
inline constinit Hook<Ref<ZWindow>()> createMainCity{"The main city"};
inline constinit Hook<bool()> isChristmasDay{"The festive days"};
inline constinit Hook<bool()> isNewYearDay{"The festive days"};
/// The daily check-in, with today's place in its table.
inline constinit Hook<void(int)> showCheckIn{"The check-in dialog"};
/// The friends window as the chat opens it, to choose a partner.
inline constinit Hook<void()> openFriendsFromChat{"The friends window"};
/// For a new log-in: no guest, a messenger user, and neither an own record nor friends yet.
inline constinit Hook<void()> resetLineFriends{"The messenger friends"};
/// Gives the player an empty messenger record; false when there was one already.
inline constinit Hook<bool()> createLineMeIfMissing{"The messenger friends"};
/// Replaces the messenger friends by the Java side's list, which may be absent.
inline constinit Hook<void(DataView)> readLineFriends{"The messenger friends"};
/// The toast for an achievement that has just been reached.
inline constinit Hook<void(int)> showAchievementTip{"The achievement toast"};
/// Hands the daily assistant its counters.
inline constinit Hook<void(DataView)> readAssistData{"The daily assistant"};

// Game modes

/// The meeting with a ghost, from the object of the notification "GhostMeet".
inline constinit Hook<void(Object*)> openGhostMeet{"The ghost meeting"};
/// The exchange of ladder points for rewards, with what a player of that layer may take.
inline constinit Hook<void(int)> openLadderExchange{"The ladder-point exchange"};
/// The temple's exchange of stones for magics.
inline constinit Hook<void()> openTempleExchange{"The temple's magic exchange"};

// Shop and events

inline constinit Hook<void()> openShop{"The shop"};
inline constinit Hook<void()> openVip{"The VIP window"};
/// The window that sells gold, with a fade.
inline constinit Hook<void()> openPurchases{"The purchase window"};
/// Hands the limited-time activities their counters.
inline constinit Hook<void(DataView)> readActiveInfo{"The activities"};

} // namespace screens
} // namespace game
