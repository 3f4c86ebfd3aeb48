/// The leaf of every tree that is exchanged as JSON: a text that remembers which JSON type it stands for.
#pragma once

#include "platform/core/Format.h"
#include "platform/core/String.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zolta {

/// The `create` functions give autoreleased strings; `make<ZString>(value)` gives the same without the pool.
class ZString : public engine::String {
public:
    enum class ValueType { String = 0, Boolean = 1, Integer = 2, UInteger = 3, Float = 4, Double = 5 };

    static constexpr std::size_t kMaxFormattedLength = 32767;

    explicit ZString(std::string text = {}, ValueType type = ValueType::String)
        : String(std::move(text)), m_valueType(type) {}
    explicit ZString(const char* text) : ZString(std::string(text)) {}
    explicit ZString(bool value);
    explicit ZString(int value);
    /// The text is that of the signed number with the same bits; `asUnsigned` gives the value back.
    explicit ZString(unsigned value);
    /// Reals have six decimals.
    explicit ZString(float value);
    explicit ZString(double value);

    static ZString* create(std::string_view text);
    /// `format` is a printf format. The text is cut after `kMaxFormattedLength` bytes.
    template <class... Args>
    static ZString* createWithFormat(std::string_view format, const Args&... args) {
        return create(engine::formatChecked(format, args...).substr(0, kMaxFormattedLength));
    }
    /// The text ends at the first zero byte. Null for a null pointer.
    static ZString* createWithData(const void* bytes, std::size_t count);
    /// Null when the resource cannot be read.
    static ZString* createWithContentsOfFile(std::string_view name);
    static ZString* createWithBoolean(bool value) { return engine::create<ZString>(value); }
    static ZString* createWithInteger(int value) { return engine::create<ZString>(value); }
    static ZString* createWithUInteger(unsigned value) { return engine::create<ZString>(value); }
    static ZString* createWithFloat(float value) { return engine::create<ZString>(value); }
    static ZString* createWithDouble(double value) { return engine::create<ZString>(value); }

    ValueType getValueType() const { return m_valueType; }
    void setValueType(ValueType type) { m_valueType = type; }

private:
    ValueType m_valueType;
};

} // namespace zolta
