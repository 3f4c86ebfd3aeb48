/// A stack that keeps its storage, so that steady playback allocates nothing.
#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace zolta_animation {

template <class T>
class ZtStack {
public:
    explicit ZtStack(std::size_t capacity = 0) { m_items.reserve(capacity); }

    std::size_t getCount() const { return m_items.size(); }
    void push(T item) { m_items.push_back(std::move(item)); }
    /// These two need a stack that is not empty.
    const T& peek() const { return m_items.back(); }
    T pop() {
        T item = std::move(m_items.back());
        m_items.pop_back();
        return item;
    }

private:
    std::vector<T> m_items;
};

} // namespace zolta_animation
