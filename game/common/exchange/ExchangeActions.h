/// The server's operations of the exchanges, which the ladder and the temple hear as well.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class ExchangeAction : int {
    TempleExchangeMagic = 605,
    TempleListExchanges = 608,
    ExchangeFragments = 1102,
    LadderExchange = 1505,
};

template <>
inline constexpr bool isActionSet<ExchangeAction> = true;

} // namespace game
