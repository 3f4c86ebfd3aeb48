/*
 * Turns C++ values into ZString leaves and collects them under their keys in a dictionary that
 * each Params owns. Conversion happens when a Value is constructed; setting an entry only stores
 * the finished object.
 */
#include "Classes/data/Params.h"

#include "Classes/data/ZString.h"

#include <utility>

namespace zolta {

using engine::make;

Params::Value::Value(float value) : m_object(make<ZString>(value)) {}

Params::Value::Value(double value) : m_object(make<ZString>(value)) {}

Params::Value::Value(std::string_view text) : m_object(make<ZString>(std::string(text))) {}

// Copies the dictionary first, so that later calls of set on the nested Params do not show up
// here.
Params::Value::Value(const Params& nested) : m_object(Params(nested).m_dictionary) {}

engine::Ref<engine::Object> Params::Value::fromBool(bool value) {
    return make<ZString>(value);
}

// Takes the narrowest leaf that holds the value: -5 becomes an Integer, 3000000000 a UInteger, and
// 5000000000 a Double.
engine::Ref<engine::Object> Params::Value::fromInteger(std::int64_t value) {
    if (std::in_range<int>(value)) {
        return make<ZString>(static_cast<int>(value));
    }
    if (std::in_range<unsigned>(value)) {
        return make<ZString>(static_cast<unsigned>(value));
    }
    return make<ZString>(static_cast<double>(value));
}

Params::Params(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        set(entry.key, entry.value);
    }
}

// Only the top level is copied; leaves and nested containers are shared with the source.
Params::Params(const Params& other) {
    for (const engine::Dictionary::Entry& entry : *other.m_dictionary) {
        m_dictionary->set(entry.key, entry.value);
    }
}

Params& Params::operator=(const Params& other) {
    // The copy is complete before the old dictionary is let go, so assigning an object to itself
    // works.
    m_dictionary = Params(other).m_dictionary;
    return *this;
}

Params& Params::set(std::string_view key, const Value& value) {
    m_dictionary->set(key, value.m_object);
    return *this;
}

} // namespace zolta
