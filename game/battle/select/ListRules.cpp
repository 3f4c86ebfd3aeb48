/*
 * Decides which owned cards or magics a list shows and in what order. ListFilter tests a record's
 * stars and race, SortOrder turns a menu tag into a sort kind and a direction, and sortOwned
 * rewrites a uid vector in place, building one key per uid from the object that findOwned returns.
 */
#include "game/battle/select/ListRules.h"

#include "game/foundation/model/ZUserBag.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSortKinds = 4;

struct SortKey {
    // The defaulted comparison goes through the members in this order, so moving one changes the
    // sort. The uid comes last and settles ties.
    int value;
    int recordId;
    int uid;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison that the compiler writes.
    auto operator<=>(const SortKey&) const = default;
};

int valueOf(const ZUserCard& card, SortKind kind) {
    switch (kind) {
    case SortKind::Attack:
        return card.getAttackPower();
    case SortKind::Hp:
        return card.getHp();
    case SortKind::Leadership:
        return card.getLeaded();
    case SortKind::Level:
        return card.getLevel();
    default:
        return 0;
    }
}

} // namespace

ZUserObject* findOwned(const ZUserBag& bag, ZSelType type, int uid) {
    if (type == ZSelType::Magics) {
        return bag.magicByUId(uid);
    }
    return bag.cardByUId(uid);
}

bool ListFilter::passes(const ZKey& record) const {
    return (stars == kAll || stars == record.stars) && (race == kAll || race == record.race);
}

SortOrder SortOrder::ofTag(int tag) {
    // Tag 6 gives 6 % 4 = 2, which is Leadership, and ascending because 6 >= 4.
    return tag < 0 ? SortOrder{} : SortOrder{static_cast<SortKind>(tag % kSortKinds), tag >= kSortKinds};
}

void sortOwned(Uids& uids, const ZUserBag& bag, ZSelType type, SortOrder order, TieBreak tieBreak) {
    const bool isMagic = type == ZSelType::Magics;
    const bool byRecord = tieBreak == TieBreak::RecordThenUid;
    // For magics only Id or Level is left after this, so valueOf and the cast to ZUserCard are
    // reached by cards alone.
    const SortKind kind = isMagic && order.kind != SortKind::Level ? SortKind::Id : order.kind;

    // Attack and hit points are computed, so each key is worked out once rather than in every comparison.
    std::vector<SortKey> keys;
    keys.reserve(uids.size());
    for (const int uid : uids) {
        SortKey key{0, 0, uid};
        if (const ZUserObject* object = findOwned(bag, type, uid)) {
            if (kind != SortKind::Id) {
                key.value = isMagic ? object->getLevel() : valueOf(*static_cast<const ZUserCard*>(object), kind);
            }
            key.recordId = byRecord ? object->key().id : 0;
        }
        keys.push_back(key);
    }

    std::sort(keys.begin(), keys.end());
    // The keys are ascending here. By uid alone the default order reverses them, so uid 8 comes
    // before uid 3. By record id the default order leaves them, so record 3 comes before record 8.
    if (const bool isTurned = byRecord && kind == SortKind::Id; order.ascending == isTurned) {
        std::ranges::reverse(keys);
    }
    std::ranges::transform(keys, uids.begin(), &SortKey::uid);
}

} // namespace game
