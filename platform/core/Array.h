/// A counted list of counted objects, for dictionary trees. Lists of one known type are standard containers.
#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class Array : public Object {
public:
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    /// Null beyond the end.
    Object* at(std::size_t index) const { return index < m_items.size() ? m_items[index].get() : nullptr; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void reserve(std::size_t count) { m_items.reserve(count); }
    /// Null is not stored.
    void add(Ref<Object> item) {
        if (item) {
            m_items.push_back(std::move(item));
        }
    }

private:
    std::vector<Ref<Object>> m_items;
};

} // namespace engine
