#include "platform/core/Dictionary.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr std::size_t kLargestUnindexed = 24;

} // namespace

Object* Dictionary::find(std::string_view key) const {
    const std::size_t index = indexOf(key);
    return index < size() ? m_entries[index].value.get() : nullptr;
}

void Dictionary::set(std::string_view key, Ref<Object> value) {
    if (!value) {
        remove(key);
        return;
    }
    if (const std::size_t index = indexOf(key); index < size()) {
        m_entries[index].value = std::move(value);
        return;
    }
    setNew(key, std::move(value));
}

void Dictionary::setNew(std::string_view key, Ref<Object> value) {
    assert(indexOf(key) == size());
    if (!value) {
        return;
    }
    m_entries.push_back({std::string(key), std::move(value)});
    if (m_index) {
        m_index->emplace(m_entries.back().key, size() - 1);
    } else if (size() > kLargestUnindexed) {
        buildIndex();
    }
}

void Dictionary::remove(std::string_view key) {
    const std::size_t index = indexOf(key);
    if (index == size()) {
        return;
    }
    const Entry removed = std::move(m_entries[index]);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_index) {
        buildIndex();
    }
}

std::size_t Dictionary::indexOf(std::string_view key) const {
    if (m_index) {
        const auto found = m_index->find(key);
        return found != m_index->end() ? found->second : size();
    }
    return static_cast<std::size_t>(std::ranges::find(m_entries, key, &Entry::key) - m_entries.begin());
}

void Dictionary::buildIndex() {
    m_index = std::make_unique<StringMap<std::size_t>>();
    for (std::size_t i = 0; i < size(); ++i) {
        m_index->emplace(m_entries[i].key, i);
    }
}

} // namespace engine
