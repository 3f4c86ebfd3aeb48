/// The one way to use a text from a table or a language file as a printf format.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatCheckedList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in printf conversions, positional ones too. A conversion whose argument is missing or of another kind, and
/// one that is unknown or unsafe ("%n", "%p", "%*d"), is copied as plain text.
template <class... Args>
std::string formatChecked(std::string_view format, const Args&... args) {
    return formatCheckedList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

} // namespace engine
