#include "platform/core/Format.h"

#include "platform/core/Numbers.h"

#include <fmt/printf.h>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kDigits = "0123456789";
/// Keeps a format from asking for gigabytes of padding.
constexpr std::size_t kMostDigits = 3;

struct Conversion {
    std::size_t length = 0;
    std::optional<std::size_t> position;
    /// Flags, width and precision.
    std::string_view options;
    char type = 0;
};

/// Reads the conversion that `text` starts with, its '%' included.
std::optional<Conversion> readConversion(std::string_view text) {
    std::size_t at = 1;
    const auto skip = [&](std::string_view set) {
        const std::size_t from = at;
        at = std::min(text.find_first_not_of(set, at), text.size());
        return at - from;
    };
    Conversion conversion;
    if (skip(kDigits) > 0 && text.substr(at).starts_with('$')) {
        conversion.position = static_cast<std::size_t>(parseInt(text.substr(1))) - 1;
        ++at;
    } else {
        at = 1;
    }
    const std::size_t optionsStart = at;
    skip("-+ #0");
    std::size_t digits = skip(kDigits);
    if (text.substr(at).starts_with('.')) {
        ++at;
        digits = std::max(digits, skip(kDigits));
    }
    conversion.options = text.substr(optionsStart, at - optionsStart);
    skip("hlzj");
    if (at == text.size() || digits > kMostDigits) {
        return std::nullopt;
    }
    conversion.type = text[at];
    conversion.length = at + 1;
    return conversion;
}

bool isOneOf(char type, std::string_view types) {
    return types.find(type) != std::string_view::npos;
}

std::optional<std::string> convert(const Conversion& conversion, const FormatArgument& argument) {
    const auto print = [&](auto value) {
        return fmt::sprintf(fmt::format("%{}{}", conversion.options, conversion.type), value);
    };
    if (const auto* integer = std::get_if<std::int64_t>(&argument.value)) {
        if (isOneOf(conversion.type, "diuxXo")) {
            return *integer == toInt(*integer) ? print(toInt(*integer)) : print(static_cast<long long>(*integer));
        }
        if (conversion.type == 'c') {
            return std::string(1, static_cast<char>(*integer));
        }
    }
    if (const auto* real = std::get_if<double>(&argument.value); real && isOneOf(conversion.type, "fFeEgG")) {
        return print(*real);
    }
    if (const auto* text = std::get_if<std::string_view>(&argument.value); text && conversion.type == 's') {
        // Sign, zero and alternate-form flags mean nothing for a text.
        const std::string_view options = conversion.options;
        const std::size_t flags = std::min(options.find_first_not_of("-+ #0"), options.size());
        const bool left = options.substr(0, flags).find('-') != std::string_view::npos;
        return fmt::sprintf(fmt::format("%{}{}s", left ? "-" : "", options.substr(flags)), std::string(*text));
    }
    return std::nullopt;
}

} // namespace

std::string formatCheckedList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent);
        const auto conversion = readConversion(format);
        if (!conversion || !isOneOf(conversion->type, "diuxXocfFeEgGs")) {
            result += '%';
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
            continue;
        }
        const std::size_t index = conversion->position.value_or(next);
        const auto converted = index < arguments.size() ? convert(*conversion, arguments[index]) : std::nullopt;
        result += converted ? *converted : format.substr(0, conversion->length);
        if (converted && !conversion->position) {
            ++next;
        }
        format.remove_prefix(conversion->length);
    }
    return result += format;
}

} // namespace engine
