/// The tables of what is bought, exchanged and given: VIP levels, rewards, exchanges and recipes.
/// Each `load` returns the number of ids or records.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/config/Items.h"
#include "game/foundation/config/Table.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class DataView;
}

namespace game {

struct VipPrivilege {
    int number = 0;     ///< From 1.
    std::string format; ///< Takes the value at a level.
    int reserved = 0;
};

struct ZVipConfig {
    int level = 0;
    int goldNeeded = 0;               ///< The total of bought gold that reaches this level.
    std::array<int, 14> privileges{}; ///< Privilege n is at index n - 1.
    int giftGold = 0;
    int giftCoins = 0;
    int giftStones = 0;
    ItemCount giftItem;

    /// Null outside 1..maxVipLevel.
    static const ZVipConfig* getConfig(int level);
    /// A numbered line for each privilege that grows at this level.
    static std::string getVipFunDesc(int level);

    /// With a row of zeros for level 0, which `vipList` lacks.
    static Table<ZVipConfig> vipmap;
    static RowList<ZVipConfig> vipList;
    static Table<VipPrivilege> vipDescMap;
    static int maxVipLevel;
    static int load();
};

/// The reward of one day of the check-in. These come from the server, not from a file.
struct ZCheckInConfig {
    int day = 0;
    int item = 0;
    int count = 0;

    /// Takes the triples of the reply's "Daily"; a list that is no whole number of triples is ignored.
    static void updateConfig(DataView reply);
    /// The list as it was at the first call.
    static const std::string& getJsonData();

    static RowList<ZCheckInConfig> checkinList;
};

/// A reward for inviting friends.
struct ZFriendRewardConfig {
    int id = 0;
    std::string description;
    int invitesNeeded = 0; ///< Of players who have reached level 10.
    int reserved = 0;
    ItemCount reward;
    mutable bool claimable = false; ///< Set by the invitation screen; a load clears it.

    static RowList<ZFriendRewardConfig> rewardList;
    static int load();
};

/// What ladder points buy.
struct LadderExchange {
    int minLayer = 0;
    int id = 0;
    int highlight = 0; ///< 1 marks the row.
    int reserved = 0;
    int item = 0;
    int count = 0;
    int pointsCost = 0;
};

struct ZPvpExchange : LadderExchange {
    static const ZPvpExchange* getItemByID(int id);

    static RowList<ZPvpExchange> exchangeList;
    static int load();
};

/// The same records, grouped by id.
struct ZUgExchange : LadderExchange {
    static GroupedTable<ZUgExchange> exchanges;
    static int load();
};

/// A layer of the ladder, with what promotion into it takes and pays.
struct ZUpgrade {
    int layer = 0;
    std::string title;
    int rankBound = 0;
    int pointsNeeded = 0;
    int reward = 0; ///< A card up to 9000, a magic above.

    static Table<ZUpgrade> grades;
    static int load();
};

/// Fragments that make a card.
struct ZFragExchange {
    int fragment = 0; ///< For `ZUserBag::getFragNumByType`.
    int needed = 0;
    int card = 0;

    static RowList<ZFragExchange> exchangeList;
    static int load();
};

/// A recipe for an awakening bead.
struct ZCompse {
    int seqId = 0;
    int bead = 0;
    int count = 0;
    int coinCost = 0;
    std::array<ItemCount, 4> materials{}; ///< An id of 0 is an empty place.

    /// The recipes that make the bead, in table order.
    static std::vector<const ZCompse*> compsesBytId(int bead);

    static RowList<ZCompse> compses;
    static int load();
};

} // namespace game
