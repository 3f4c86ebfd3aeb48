/// The player's standing in the boss invasion, which its windows share and each reply may update.
#pragma once

#include "platform/core/DataView.h"

namespace game {

struct MonsterPlayerInfo {
    int btTime = 0;  ///< When the attack cooldown ends.
    int atkGold = 0; ///< The price of an attack at once.
    int point = 0;   ///< Contribution points.
    int rank = 0;    ///< From 0; negative for none.
    int maxRank = 0; ///< The last place that the ranking names.

    /// Reads a "DemonUserInfo".
    void parse(engine::DataView info);
};

} // namespace game
