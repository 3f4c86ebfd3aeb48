/// A counted text: the leaf of dictionary trees, which also reads as a number or a truth value.
#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {

class String : public Object {
public:
    explicit String(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& getText() const { return m_text; }

    int asInt() const;
    std::int64_t asInt64() const;
    /// Wraps, so that the text of an unsigned value printed as signed reads back as that value.
    unsigned asUnsigned() const;
    float asFloat() const;
    double asDouble() const;
    /// False for "", "0" and "false".
    bool asBool() const;

private:
    std::string m_text;
};

} // namespace engine
