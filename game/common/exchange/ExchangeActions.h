/// The server's operations of the fragment and temple exchanges; the ladder's is among the ladder's own.
#pragma once

#include "game/foundation/net/Action.h"

namespace game {

enum class ExchangeAction : int {
    TempleExchangeMagic = 605,
    TempleListExchanges = 608,
    ExchangeFragments = 1102,
};

template <>
inline constexpr bool isActionSet<ExchangeAction> = true;

} // namespace game
