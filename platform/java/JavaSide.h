/// The one way from native code to the application's Java side: static methods, found by name at each call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A static method. The texts are literals; `signature` is in JNI notation, such as "(ILjava/lang/String;)V".
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

/// An argument or a result: boolean, int, long, String, byte[], or null (which also stands for "void").
/// Reading a value as another kind gives that kind's empty value.
class JavaValue {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, Bytes>;

    JavaValue() = default;
    JavaValue(bool value) : m_value(value) {}
    JavaValue(std::int32_t value) : m_value(value) {}
    JavaValue(std::int64_t value) : m_value(value) {}
    JavaValue(std::string text) : m_value(std::move(text)) {}
    JavaValue(std::string_view text) : m_value(std::string(text)) {}
    JavaValue(const char* text) : m_value(std::string(text)) {}
    JavaValue(Bytes bytes) : m_value(std::move(bytes)) {}
    template <typename T>
    JavaValue(std::optional<T> value) : JavaValue(value ? JavaValue(std::move(*value)) : JavaValue()) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool asBool() const { return get<bool>().value_or(false); }
    std::int32_t asInt() const { return get<std::int32_t>().value_or(0); }
    std::int64_t asLong() const { return get<std::int64_t>().value_or(0); }
    /// UTF-8. Null differs from the empty text.
    std::optional<std::string> asText() const { return get<std::string>(); }
    std::optional<Bytes> asBytes() const { return get<Bytes>(); }
    const Variant& getVariant() const { return m_value; }

    bool operator==(const JavaValue&) const = default;

private:
    template <typename T>
    std::optional<T> get() const {
        const T* value = std::get_if<T>(&m_value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    Variant m_value;
};

/// Whatever answers Java calls: a virtual machine (JniJavaSide) or a script (the desktop host, tests).
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// The method's result; nothing when there is no such method, which is a normal answer.
    virtual std::optional<JavaValue> callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;

    /// Makes `side` (not owned, may be null) the receiver of all further calls.
    static void install(JavaSide* side);
    static JavaSide* getInstalled();
};

/// Calls the installed side. A missing method, or no side at all, is logged and gives null.
JavaValue callJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {});

} // namespace engine
