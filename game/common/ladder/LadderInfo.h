/// The ladder's record of a player, the current player's own ladder state, and the parse of both. The ladder window
/// keeps the state up to date; its other windows, its rows and the point exchange read it.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A player as a ranking lists him.
struct PlayerRecord {
    int userId = 0;
    std::string name;
    int iconId = 0; ///< For `ZPlayer::getIcon`.
    int level = 0;

    /// From "UID", "Name", "Avatar" and "Level".
    static PlayerRecord parse(DataView entry);
};

/// One player on the ladder.
struct _tLadderInfo {
    PlayerRecord player;
    int rank = 0; ///< Within the layer, from 0.
    int points = 0;
    std::vector<int> cards; ///< Of the deck, by catalogue id, in the server's order.

    /// From the player's keys, "Rankno", "Point" and "Card".
    static _tLadderInfo parse(DataView entry);
};

/// The current player's own standing. Layers and robot steps count from 1 here, though the server counts from 0.
struct _tMyLadderInfoEx : _tLadderInfo {
    int battleNum = 0;
    int maxBattleNum = 0;
    int buyNum = 0;
    int maxBuyNum = 0;
    int buyMoney = 0;
    int curPoint = 0;   ///< What the player may spend.
    int totalPoint = 0; ///< What promotion asks for.
    int layer = 0;
    int speed = 0; ///< The robot that the promotion challenge has reached.
    int finalTime = 0;
    int crossBattleNum = 0;
    int crossMaxBattleNum = 0;
    int crossBuyNum = 0;
    int crossMaxBuyNum = 0;
    int crossBuyMoney = 0;
    std::vector<int> crossReward; ///< The point rewards already taken.
    int upTime = 0;               ///< When the server next pays out points.
};

namespace ladder {

/// The sheet of the ladder's windows, which the weekly menu loads ahead of them.
inline constexpr std::string_view kSheet = "ui/ladder960.plist";

/// Posted, without an object, whenever the player's standing has been read anew.
inline constexpr std::string_view kUpdated = "ladderUpdateInfo";

/// The one copy for the whole process; only `updateMyInfo` changes it.
inline _tMyLadderInfoEx m_myLadderInfo;

/// Reads a "MyInfo" dictionary into the player's standing and posts `kUpdated`. Anything but a dictionary changes
/// nothing and posts nothing.
void updateMyInfo(DataView myInfo);

} // namespace ladder
} // namespace game
