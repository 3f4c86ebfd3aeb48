/// The server's operations of the limited-time events.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class EventAction : int {
    ListEvents = 2001,
    JoinEvent = 2002, ///< Eats the peach or shakes the money tree.
    LuckyBoxInfo = 2003,
    LuckyBoxOpen = 2004,
    CardFlipInfo = 2005,
    CardFlipTurn = 2006,
    CardFlipExchange = 2007,
    TrigramInfo = 2008,
    TrigramOpen = 2009,
    CardExchangeInfo = 2010,
    CardExchangeTrade = 2011,
    RechargeEventInfo = 2014,
    MoneyTreeFeed = 2305,
};

template <>
inline constexpr bool isActionSet<EventAction> = true;

} // namespace game
