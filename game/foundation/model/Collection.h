/// The cards or the magics of a bag, with the decks that they are placed in.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Ref.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace game {

using Uids = std::vector<int>;

/// Far more than any account has: it keeps a wild number from the server from taking all the memory.
inline constexpr int kMaxDecks = 64;

/// Nulls are left out.
template <class Items>
Uids uidsOf(const Items& items) {
    Uids uids;
    uids.reserve(items.size());
    for (const auto& item : items) {
        if (item) {
            uids.push_back(item->getUserId());
        }
    }
    return uids;
}

template <class Item>
class Collection {
public:
    using List = std::vector<Ref<Item>>;

    /// In the server's order.
    const List& getAll() const { return m_items; }
    void setAll(List items) {
        m_items = std::move(items);
        std::erase_if(m_items, [](const Ref<Item>& item) { return !item; });
        m_byUid.clear();
        m_byUid.reserve(m_items.size());
        for (const Ref<Item>& item : m_items) {
            m_byUid[item->getUserId()] = item;
        }
    }

    Item* at(int index) const {
        return index >= 0 && std::cmp_less(index, m_items.size()) ? m_items[index].get() : nullptr;
    }
    Item* find(int uid) const {
        const auto found = m_byUid.find(uid);
        return found == m_byUid.end() ? nullptr : found->second;
    }

    const std::vector<Uids>& getDecks() const { return m_decks; }
    /// Empty for a deck that does not exist.
    Uids getDeck(int index) const {
        return index >= 0 && std::cmp_less(index, m_decks.size()) ? m_decks[index] : Uids();
    }
    void setDeck(int index, Uids uids) {
        if (index < 0 || index >= kMaxDecks) {
            return;
        }
        if (std::cmp_greater_equal(index, m_decks.size())) {
            m_decks.resize(index + 1);
        }
        m_decks[index] = std::move(uids);
    }
    void limitDecks(std::size_t count) {
        if (count < m_decks.size()) {
            m_decks.resize(count);
        }
    }

    /// Every uid that stands in a deck, once, in deck order.
    Uids getInDecks() const {
        Uids uids;
        std::unordered_set<int> seen;
        for (const Uids& deck : m_decks) {
            for (const int uid : deck) {
                if (seen.insert(uid).second) {
                    uids.push_back(uid);
                }
            }
        }
        return uids;
    }

    /// In the server's order.
    Uids getAllExcept(const Uids& excepted) const {
        const std::unordered_set<int> skipped(excepted.begin(), excepted.end());
        Uids uids = uidsOf(m_items);
        std::erase_if(uids, [&](int uid) { return skipped.contains(uid); });
        return uids;
    }

private:
    List m_items;
    std::unordered_map<int, Item*> m_byUid;
    std::vector<Uids> m_decks;
};

} // namespace game
