/// What the temple's stones buy: the server's list of magics and items with their prices.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <unordered_map>
#include <vector>

namespace game {

class ZExchange {
public:
    struct Item {
        int id = 0;
        int stoneType = 0; ///< The fragment type that pays for it.
        int stonesNeeded = 0;
    };

    /// The list is process-wide: the last reply that named it wins.
    static ZExchange& getInstance();

    /// Takes a flat array of triples; a trailing incomplete one is ignored, and an absent array empties the list.
    void parseInfo(DataView list);
    const std::vector<Item>& getList() const { return m_list; }
    /// Null for an id that is not listed.
    const Item* find(int id) const;

    /// The list's order: magics of one family by race, price and id, everything else by id.
    static bool srotexlist(const Item& a, const Item& b);
    /// The race of a magic; -1 for an id that is no magic.
    static int magicRace(int id);

private:
    std::vector<Item> m_list;
    std::unordered_map<int, std::size_t> m_byId;
};

} // namespace game
