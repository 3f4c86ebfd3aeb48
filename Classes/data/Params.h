/// Builds the parameters of a request or a Java message, so that every leaf is a ZString and reaches the JSON text.
///
///     Params{{"GroupID", 3}, {"Name", name}, {"Cards", cardIDs}, {"Filter", Params{{"Race", 2}}}}
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Dictionary.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace zolta {

class Params {
public:
    /// A number, an enumerator, a truth value, a text, Params, or a container of any of these (written even when
    /// empty).
    class Value {
    public:
        template <std::same_as<bool> Bool>
        Value(Bool value) : m_object(fromBool(value)) {}
        template <class Integer>
        requires((std::integral<Integer> && !std::same_as<Integer, bool>) || std::is_enum_v<Integer>)
            Value(Integer value)
            : m_object(fromInteger(static_cast<std::int64_t>(value))) {}
        Value(float value);
        Value(double value);
        Value(std::string_view text);
        Value(const std::string& text) : Value(std::string_view(text)) {}
        Value(const char* text) : Value(std::string_view(text)) {}
        Value(const Params& nested);
        template <class List, class Element = typename List::value_type>
        requires(!std::same_as<Element, char>) Value(const List& list) {
            auto array = engine::make<engine::Array>();
            for (const Element& element : list) {
                array->add(Value(element).m_object);
            }
            m_object = array;
        }

    private:
        friend class Params;

        static engine::Ref<engine::Object> fromBool(bool value);
        static engine::Ref<engine::Object> fromInteger(std::int64_t value);

        engine::Ref<engine::Object> m_object;
    };

    struct Entry {
        std::string_view key;
        Value value;
    };

    Params() = default;
    Params(std::initializer_list<Entry> entries);
    /// A copy has a dictionary of its own.
    Params(const Params& other);
    Params& operator=(const Params& other);

    Params& set(std::string_view key, const Value& value);

    /// Never null. Whoever keeps it beyond the life of these Params holds it in a `Ref`.
    engine::Dictionary* get() const { return m_dictionary; }
    operator engine::Dictionary*() const { return m_dictionary; }

private:
    engine::Ref<engine::Dictionary> m_dictionary = engine::make<engine::Dictionary>();
};

} // namespace zolta
