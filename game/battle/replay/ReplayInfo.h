/// One recorded battle in a list of replays.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <array>
#include <string>

namespace game {

struct ReplayInfo {
    /// The server has more types; these are the ones that a list treats in a way of their own.
    enum class Type { Stage = 1, Ladder = 5, Tournament = 6, Match = 8 };

    struct Player {
        int userId = 0;
        std::string name;
        int iconId = 0;
        int level = 0;

        static Player parse(DataView entry);
    };

    int id = 0;
    Type type{};
    /// Player 0 launched the battle. A stage has no player 1.
    std::array<Player, 2> players;
    /// An index into the players. It and the ranks are as the server gave them, whichever player it named first.
    int winner = 0;
    std::array<int, 2> ranks{};

    static ReplayInfo parse(DataView entry);
    static ReplayInfo parseStage(DataView entry);

    /// What a ladder battle did to the rank of that player.
    std::string describeRankOf(int player) const;
};

} // namespace game
