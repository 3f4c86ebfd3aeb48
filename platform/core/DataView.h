/// Null-safe reading of a dictionary tree: whatever is absent or of the wrong kind reads as empty, 0 or "".
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Dictionary.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Like `std::string_view` it owns nothing: to keep a tree beyond the call, hold `object()` in a `Ref`.
class DataView {
public:
    class Iterator;

    DataView() = default;
    DataView(Object* object) : m_object(object) {}
    template <class T>
    DataView(const Ref<T>& object) : m_object(object.get()) {}

    /// True when the value is present, whatever its kind.
    explicit operator bool() const { return m_object != nullptr; }
    bool isDictionary() const { return asDictionary() != nullptr; }
    bool isArray() const { return asArray() != nullptr; }
    /// Numbers and truth values are texts too.
    bool isText() const;

    DataView operator[](std::string_view key) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }

    /// The elements of an array; anything else has none.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    DataView at(std::ptrdiff_t index) const;
    Iterator begin() const;
    Iterator end() const;

    /// The members of a dictionary in their order; anything else has none.
    std::vector<std::pair<std::string_view, DataView>> members() const;

    int asInt(int whenAbsent = 0) const;
    std::int64_t asInt64() const;
    unsigned asUnsigned() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    const std::string& asString() const;
    std::vector<int> asInts() const;

    Object* object() const { return m_object; }
    Dictionary* asDictionary() const;
    Array* asArray() const;

private:
    Object* m_object = nullptr;
};

class DataView::Iterator {
public:
    using value_type = DataView;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const Array* array, std::size_t index) : m_array(array), m_index(index) {}

    DataView operator*() const { return m_array->at(m_index); }
    Iterator& operator++() {
        ++m_index;
        return *this;
    }
    Iterator operator++(int) { return {m_array, m_index++}; }
    bool operator==(const Iterator&) const = default;

private:
    const Array* m_array = nullptr;
    std::size_t m_index = 0;
};

/// One `T` for each element of an array, made by `T::parse(DataView)`.
template <class T>
std::vector<T> parseEach(DataView list) {
    std::vector<T> parsed;
    parsed.reserve(list.size());
    for (const DataView element : list) {
        parsed.push_back(T::parse(element));
    }
    return parsed;
}

} // namespace engine
