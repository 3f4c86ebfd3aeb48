/*
 * Turns the text of layout attributes into values. `substitute` looks for dollar references and
 * puts in variable values or computed numbers, while `evaluate` parses arithmetic into a share of
 * the parent plus an offset. Inside `${...}`, names are first replaced as text and the outcome is
 * then evaluated, so variables stay plain strings throughout. Arithmetic that cannot be read gives
 * an empty optional, which becomes a `Mistake` where a number is needed.
 */
#include "tools/pack/layout/Expression.h"

#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace pack {
namespace {

// Recursive descent over a view that shrinks from the front, so one object serves one `run` and
// the text must outlive it. Errors only clear `m_valid` and parsing goes on to its end.
class Evaluator {
public:
    explicit Evaluator(std::string_view text) : m_rest(text) {}

    std::optional<Length> run() {
        const Length result = readSum();
        // Leftover text such as the 3 in "2 3" is an error. The finite check also turns away "inf"
        // and "nan", which `from_chars` reads as numbers.
        const bool valid = m_valid && trim(m_rest).empty() && std::isfinite(result.fraction + result.offset);
        return valid ? std::optional(result) : std::nullopt;
    }

private:
    static Length scaled(Length length, double factor) { return {length.fraction * factor, length.offset * factor}; }

    bool accept(char symbol) {
        m_rest = trim(m_rest);
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    Length readSum() {
        Length sum = readProduct();
        for (bool plus = false; (plus = accept('+')) || accept('-');) {
            const Length term = scaled(readProduct(), plus ? 1 : -1);
            sum = {sum.fraction + term.fraction, sum.offset + term.offset};
        }
        return sum;
    }

    /// The result has to stay linear in the parent's size, which is not known before the layout is read.
    Length readProduct() {
        Length product = readFactor();
        for (bool times = false; (times = accept('*')) || accept('/');) {
            const Length factor = readFactor();
            // A plain number scales what came before: 50%*2 gives the fraction 1. A division by
            // zero fails this test and ends in the last branch.
            if (factor.fraction == 0 && (times || factor.offset != 0)) {
                product = scaled(product, times ? factor.offset : 1 / factor.offset);
            } else if (times && product.fraction == 0) {
                // The plain number may also come first: in 2*50% the product is the offset 2,
                // which scales the fraction 0.5 to 1. Two shares multiplied, or a division by a
                // share, would not be linear.
                product = scaled(factor, product.offset);
            } else {
                m_valid = false;
            }
        }
        return product;
    }

    Length readFactor() {
        if (accept('-')) {
            return scaled(readFactor(), -1);
        }
        if (accept('(')) {
            const Length inner = readSum();
            m_valid = accept(')') && m_valid;
            return inner;
        }
        double number = 0;
        // The failed `accept` calls above have already trimmed the text, which matters because
        // `from_chars` skips no blanks. It takes no leading plus either, so "+5" is invalid.
        const auto parsed = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        m_valid = m_valid && parsed.ec == std::errc();
        m_rest.remove_prefix(static_cast<std::size_t>(parsed.ptr - m_rest.data()));
        return accept('%') ? Length{number / 100, 0} : Length{0, number};
    }

    std::string_view m_rest;
    bool m_valid = true;
};

/// The length of the variable name at the start of a text.
std::size_t nameLength(std::string_view text) {
    std::size_t length = 0;
    for (const unsigned char character : text) {
        if (std::isalpha(character) == 0 && character != '_' && (length == 0 || std::isdigit(character) == 0)) {
            break;
        }
        ++length;
    }
    return length;
}

const std::string& lookUp(std::string_view name, const Variables& variables, const Place& place) {
    const auto entry = variables.find(name);
    if (entry == variables.end()) {
        throw Mistake(place, fmt::format("unknown variable \"${}\" (a dollar sign is written $$)", name));
    }
    return entry->second;
}

std::string compute(std::string_view expression, const Variables& variables, const Place& place) {
    // A lone name gives its value untouched, so that may be text or a percentage; anything else
    // has to come out as a plain number.
    if (variables.contains(expression)) {
        return lookUp(expression, variables, place);
    }
    const auto result =
        evaluate(replaceNames(expression, [&](std::string_view name) { return lookUp(name, variables, place); }));
    if (!result || result->fraction != 0) {
        throw Mistake(place, fmt::format("${{{}}} is not a number", expression));
    }
    // With i = 2, ${i*40+5} becomes (2)*40+5 and prints 85. Adding 0.0 turns a negative zero into
    // 0, which would otherwise print as -0.
    return fmt::format("{:.9g}", result->offset + 0.0);
}

/// With w = "100%-20", "$w/2" has to mean "(100%-20)/2".
bool needsBrackets(std::string_view before, std::string_view value, std::string_view after) {
    const bool boundBefore = before.ends_with('*') || before.ends_with('/') || before.ends_with('-');
    const bool boundAfter = after.starts_with('*') || after.starts_with('/');
    // The search starts at 1 so that a leading sign alone asks for no brackets. Text that is not
    // arithmetic, such as "btn-ok", stays as it is.
    return (boundBefore || boundAfter) && value.find_first_of("+-*/", 1) != std::string_view::npos && evaluate(value);
}

} // namespace

std::optional<Length> evaluate(std::string_view expression) {
    return Evaluator(expression).run();
}

std::string replaceNames(std::string_view expression,
                         const std::function<std::string(std::string_view name)>& valueOf) {
    std::string replaced;
    for (std::string_view rest = expression; !rest.empty();) {
        if (const std::size_t length = nameLength(rest); length > 0) {
            replaced += fmt::format("({})", valueOf(rest.substr(0, length)));
            rest.remove_prefix(length);
        } else {
            replaced += rest.front();
            rest.remove_prefix(1);
        }
    }
    return replaced;
}

std::string substitute(const Attribute& attribute, const Variables& variables) {
    std::string result;
    std::string_view rest = attribute.value;
    // Only the remaining source text is searched, so a dollar sign inside an inserted value is not
    // substituted again.
    for (auto dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        std::string value = "$";
        std::size_t length = 1;
        if (rest.starts_with('{')) {
            // Without a closing brace, `npos + 1` wraps to 0. In "{i+1}x" the length is 5, both
            // braces included.
            length = rest.find('}') + 1;
            if (length == 0) {
                throw Mistake(attribute.place, "\"${\" is not closed");
            }
            value = compute(rest.substr(1, length - 2), variables, attribute.place);
        } else if (!rest.starts_with('$')) {
            length = nameLength(rest);
            value = lookUp(rest.substr(0, length), variables, attribute.place);
        }
        rest.remove_prefix(length);
        result += needsBrackets(trim(result), value, trim(rest)) ? fmt::format("({})", value) : value;
    }
    return result.append(rest);
}

} // namespace pack
