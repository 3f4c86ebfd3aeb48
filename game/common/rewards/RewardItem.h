/// A reward that the server keeps for the player, as the reward lists show it.
#pragma once

#include "platform/core/DataView.h"

#include <string>

namespace game {

struct RewardItem {
    std::string Reason;
    int ItemType = 0; ///< As the server names the kind; the look follows the item's id.
    int ID = 0;       ///< An item id.
    int Count = 0;
    int RemainTime = 0; ///< Days that it is kept.
    bool Got = false;   ///< Already received.

    /// Leaves `Got` as it was.
    void Parse(engine::DataView entry);
    static RewardItem parse(engine::DataView entry) {
        RewardItem item;
        item.Parse(entry);
        return item;
    }
};

} // namespace game
