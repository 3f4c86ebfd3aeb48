/// The number that names an operation of the game server, and the notification that announces its replies.
#pragma once

#include "platform/core/Numbers.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace game {

/// Marks an enumeration as a set of action ids. Each feature names the operations of its own screens in one, beside
/// them, so that a new id rebuilds only that feature: `template <> inline constexpr bool isActionSet<LadderAction> =
/// true;`
template <class E>
inline constexpr bool isActionSet = false;

template <class E>
concept ActionSet = std::is_enum_v<E> && isActionSet<E>;

/// An operation of the game server, by the number that names it in requests and replies. It is made from any
/// enumerator of an action set, or from a number that outside data gives.
class ActionCode {
public:
    template <ActionSet E>
    constexpr ActionCode(E id) : m_id(static_cast<int>(id)) {}
    constexpr explicit ActionCode(int id) : m_id(id) {}

    constexpr int id() const { return m_id; }
    friend constexpr bool operator==(ActionCode, ActionCode) = default;

private:
    int m_id;
};

/// The operations that the foundation itself sends or hears, and those that it computes from a base and a kind.
enum class ActionId : int {
    None = 0,

    // Player and status
    GetUserInfo = 301,
    ChooseFirstHero = 2306,
    PollStatus = 2307,
    ServerMessage = 2309, ///< Sent by the server on its own.
    PollAssistant = 2310,
    ReportShare = 2312,
    ReportGuideStep = 2402,
    ChangeAccount = 666001,
    ChangePassword = 666002,
    DailyLogin = 666003, ///< Sent by the server on its own.
    HeartBeat = 777001,

    // Typed requests: a base and the kinds that are added to it
    SelectDeck = 302,
    SaveDeckCards = 303,
    SaveDeckMagics = 304,
    Strengthen = 307,
    StrengthenCard = 308,
    StrengthenMagic = 309,
    AddMoney = 310,
    RefreshCards = 313,
    RefreshMagics = 314,
    BattleStart = 401,
    BattleAttack = 402,
    BattleAuto = 403,
    BattleSkip = 404,
    SweepStage = 502,
    CollectSalary = 503,
    BuyEnergy = 504,
    BuyGoods = 702,
    HeavenList = 801,
    HeavenTry = 802,
    HeavenReset = 803,
    ColosseumDrawAgain = 1605,

    // Heard or sent on behalf of the screens
    WatchStageReplay = 1206,
    ViewPlayerDeck = 1214,
    ListProducts = 1721, ///< The store's products; they come from the Java side, not from the server.
    AddFriend = 903,
    ReportInvitation = 922,
    GhostMeet = 1001,          ///< Sent by the server on its own.
    AchievementReached = 2102, ///< Sent by the server on its own.
};

template <>
inline constexpr bool isActionSet<ActionId> = true;

using engine::toInt;

constexpr int toInt(ActionCode action) {
    return action.id();
}

/// The notification that announces the replies to `action`: its number in decimal.
inline std::string notificationName(ActionCode action) {
    return std::to_string(action.id());
}

} // namespace game
