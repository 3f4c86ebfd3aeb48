/*
 * Looks up names in nested scopes and fills in the parts of a text that stand between braces.
 * `expand` cuts the text at the braces and passes each inner part to `evaluate`, which tries a
 * plain name first, then shading, then arithmetic. Failures are thrown as a `Mistake` at the place
 * the caller gives.
 */
#include "tools/pack/art/Scope.h"

#include "tools/pack/frame/Files.h"
#include "tools/pack/layout/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

/// Whatever the names in it stand for must be a number.
double computeNumber(std::string_view expression, const Scope& scope, const Place& place) {
    const auto valueOf = [&](std::string_view name) {
        const std::string* value = scope.find(name);
        if (!value) {
            throw Mistake(place, fmt::format("nothing is named \"{}\"", name));
        }
        // Called only for its check: it rejects a value that is not a number before the text goes
        // into the expression.
        parseNumber(*value, place);
        return *value;
    };
    const auto result = evaluate(replaceNames(expression, valueOf));
    if (!result || result->fraction != 0) {
        throw Mistake(place, "an expression between braces has no value");
    }
    return result->offset;
}

/// Moves each channel of "#rrggbb" towards `target`.
std::string shade(const std::string& colour, int target, double percent, const Place& place) {
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Mistake(place, fmt::format("\"{}\" is not a colour of the form #rrggbb", colour));
    }
    std::string shaded = "#";
    for (size_t at = 1; at < colour.size(); at += 2) {
        const int channel = std::stoi(colour.substr(at, 2), nullptr, 16);
        shaded +=
            fmt::format("{:02x}", std::lround(channel + (target - channel) * std::clamp(percent / 100, 0.0, 1.0)));
    }
    return shaded;
}

} // namespace

const std::string* Scope::find(std::string_view name) const {
    if (const auto found = m_values.find(name); found != m_values.end()) {
        return &found->second;
    }
    // An inner value hides an outer one of the same name. The outer scope is held by pointer and
    // must outlive this one.
    return m_outer ? m_outer->find(name) : nullptr;
}

std::string Scope::expand(std::string_view text, const Place& place) const {
    std::string expanded;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first '}' closes, so braces do not nest. Inserted values are not searched for braces
        // again.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw Mistake(place, "'}' is missing");
        }
        expanded += text.substr(0, open);
        expanded += evaluate(text.substr(open + 1, close - open - 1), place);
        text.remove_prefix(close + 1);
    }
    return expanded += text;
}

std::string Scope::evaluate(std::string_view expression, const Place& place) const {
    // A whole name is returned as it stands, so it may hold any text, not just a number.
    if (const std::string* value = find(expression)) {
        return *value;
    }
    if (expression.starts_with("light ") || expression.starts_with("dark ")) {
        const auto words = splitWords(expression);
        // Words are split at spaces, so the percentage may be an expression only if it has none
        // inside.
        if (words.size() != 3) {
            throw Mistake(place, "shading takes a colour and a percentage");
        }
        const std::string* colour = find(words[1]);
        const double percent = computeNumber(words[2], *this, place);
        // The colour may be a name or a literal: a word that names nothing is taken as the colour
        // itself.
        return shade(colour ? *colour : words[1], words[0] == "light" ? 255 : 0, percent, place);
    }
    // This format drops trailing zeros, so 3.0 is written as "3", and keeps six significant
    // digits.
    return fmt::format("{:g}", computeNumber(expression, *this, place));
}

} // namespace pack
