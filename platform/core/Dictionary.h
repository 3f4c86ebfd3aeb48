/// A counted map from text to counted objects that is walked in the order of insertion.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/StringMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An integer key stands for its decimal text.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Ref<Object> value;
    };

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// Null for an absent key.
    Object* find(std::string_view key) const;
    Object* find(int key) const { return find(std::to_string(key)); }

    void reserve(std::size_t count) { m_entries.reserve(count); }
    /// A key that is present keeps its place. Null removes the key.
    void set(std::string_view key, Ref<Object> value);
    /// `set` of a key that is known to be absent, such as each of a parsed object's keys: nothing is searched.
    void setNew(std::string_view key, Ref<Object> value);
    void set(int key, Ref<Object> value) { set(std::to_string(key), std::move(value)); }
    void remove(std::string_view key);

private:
    std::size_t indexOf(std::string_view key) const;
    void buildIndex();

    std::vector<Entry> m_entries;
    /// Only large dictionaries have one: a reply holds thousands of small ones.
    std::unique_ptr<StringMap<std::size_t>> m_index;
};

} // namespace engine
