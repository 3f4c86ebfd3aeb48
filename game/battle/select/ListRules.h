/// How a list of owned cards or magics is filtered and ordered.
#pragma once

#include "game/foundation/model/Collection.h"

namespace game {

class ZUserBag;
class ZUserObject;
struct ZKey;

enum class ZSelType { Cards = 0, Magics = 1 };

/// Null when the bag has no such card or magic.
ZUserObject* findOwned(const ZUserBag& bag, ZSelType type, int uid);

struct ListFilter {
    static constexpr int kAll = -1;

    bool passes(const ZKey& record) const;

    int stars = kAll;
    int race = kAll;
};

/// A magic has only an id and a level; any other kind sorts it by id.
enum class SortKind { Id = -1, Attack = 0, Hp = 1, Leadership = 2, Level = 3 };

struct SortOrder {
    /// The sort menu's tags: -1 is by id, 0 to 3 are the kinds descending, 4 to 7 the same ascending.
    static SortOrder ofTag(int tag);

    SortKind kind = SortKind::Id;
    bool ascending = false;
};

enum class TieBreak {
    Uid,
    /// Keeps the copies of one card together. Sorted by id alone, the direction is the opposite of the order's.
    RecordThenUid,
};

/// The descending order is the exact reverse of the ascending one. Uids that the bag lacks have all keys 0.
void sortOwned(Uids& uids, const ZUserBag& bag, ZSelType type, SortOrder order, TieBreak tieBreak);

} // namespace game
