/*
 * Evaluates integer formulas in text by recursive descent. expandFormulas finds each part in
 * braces and has a Parser work it out. There, comparison calls sum, sum calls product and product
 * calls operand, so the deeper ones bind tighter, and operand goes back to comparison for brackets
 * and arguments. They share m_rest, the input still unread, and shorten it as they go. Problems
 * inside a formula end in fail, which throws a Mistake that quotes it.
 */
#include "tools/pack/tables/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace pack {
namespace {

// Holds views and references to the caller's data, so it must not outlive the call that made it.
class Parser {
public:
    Parser(std::string_view formula, const FormulaVariables& variables, const Place& place)
        : m_formula(formula), m_rest(formula), m_variables(variables), m_place(place) {}

    int evaluate() {
        const int value = comparison();
        // Blanks at the end are allowed. Anything else left over, as in "1 < 2 < 3", is a mistake,
        // because comparison takes one operator.
        skipBlanks();
        if (!m_rest.empty()) {
            fail(fmt::format("unexpected \"{}\"", m_rest));
        }
        return value;
    }

private:
    int comparison() {
        const int left = sum();
        if (take("==")) {
            return left == sum();
        }
        if (take("!=")) {
            return left != sum();
        }
        // Tried before "<", which would match the start of "<=" and leave "=" for operand to
        // reject.
        if (take("<=")) {
            return left <= sum();
        }
        if (take(">=")) {
            return left >= sum();
        }
        if (take("<")) {
            return left < sum();
        }
        return take(">") ? left > sum() : left;
    }

    int sum() {
        // 64 bits hold any sum of two ints, and narrow checks the range after each step.
        std::int64_t value = product();
        while (true) {
            if (take("+")) {
                value = narrow(value + product());
            } else if (take("-")) {
                value = narrow(value - product());
            } else {
                return narrow(value);
            }
        }
    }

    int product() {
        std::int64_t value = operand();
        while (true) {
            if (take("*")) {
                value = narrow(value * operand());
            } else if (take("/")) {
                // Division drops the fraction, so "-7 / 2" is -3. The lowest int divided by -1
                // does not fit an int, and narrow refuses it.
                value = narrow(value / divisor());
            } else if (take("%")) {
                // The remainder takes the sign of the left side, so "-7 % 2" is -1. It is no
                // further from zero than value was, so it needs no range check.
                value %= divisor();
            } else {
                return narrow(value);
            }
        }
    }

    int divisor() {
        const int value = operand();
        if (value == 0) {
            fail("division by zero");
        }
        return value;
    }

    int operand() {
        if (take("-")) {
            return narrow(-std::int64_t{operand()});
        }
        if (take("(")) {
            const int value = comparison();
            expect(")");
            return value;
        }
        const std::string_view word = takeWord();
        if (take("(")) {
            return call(word);
        }
        if (const auto variable = m_variables.find(word); variable != m_variables.end()) {
            return variable->second;
        }
        int number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, or "12x" would pass as 12. An empty word, left by a
        // missing operand, fails here as well.
        if (error != std::errc() || end != word.data() + word.size()) {
            fail(fmt::format("\"{}\" is neither a number nor a variable", word));
        }
        return number;
    }

    int call(std::string_view function) {
        std::vector<int> arguments;
        // All arguments are worked out before the function chooses, so "if(n == 0, 0, 10 / n)"
        // fails when n is 0.
        do {
            arguments.push_back(comparison());
        } while (take(","));
        expect(")");
        if (function == "min") {
            return *std::min_element(arguments.begin(), arguments.end());
        }
        if (function == "max") {
            return *std::max_element(arguments.begin(), arguments.end());
        }
        if (function == "if" && arguments.size() == 3) {
            return arguments[0] != 0 ? arguments[1] : arguments[2];
        }
        // The first argument is a position among the others: pick(2, 10, 20, 30) is 20, and there
        // a position outside 1 to 3 is refused.
        if (function == "pick" && arguments[0] >= 1 && std::cmp_less(arguments[0], arguments.size())) {
            return arguments[arguments[0]];
        }
        fail(fmt::format("cannot work out {}({})", function, fmt::join(arguments, ", ")));
    }

    int narrow(std::int64_t value) const {
        if (!std::in_range<int>(value)) {
            fail("the value is too large");
        }
        return static_cast<int>(value);
    }

    // With nothing but blanks left the search gives npos, which min cuts down to the remaining
    // size.
    void skipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size())); }

    // Skips blanks even when the symbol is absent; operand relies on this, as takeWord skips none
    // itself.
    bool take(std::string_view symbol) {
        skipBlanks();
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    void expect(std::string_view symbol) {
        if (!take(symbol)) {
            fail(fmt::format("\"{}\" is missing", symbol));
        }
    }

    std::string_view takeWord() {
        const auto end = std::find_if(m_rest.begin(), m_rest.end(), [](unsigned char c) { return !std::isalnum(c); });
        const std::string_view word(m_rest.begin(), end);
        m_rest.remove_prefix(word.size());
        return word;
    }

    [[noreturn]] void fail(std::string_view problem) const {
        throw Mistake(m_place, fmt::format("in {{{}}}: {}", m_formula, problem));
    }

    std::string_view m_formula;
    std::string_view m_rest;
    const FormulaVariables& m_variables;
    const Place& m_place;
};

} // namespace

int evaluateFormula(std::string_view formula, const FormulaVariables& variables, const Place& place) {
    return Parser(formula, variables, place).evaluate();
}

std::string expandFormulas(std::string_view text, const FormulaVariables& variables, const Place& place) {
    std::string expanded;
    // The result of a formula is not searched again, and text outside braces is copied as it
    // stands: "hp {2 * 3 + 1}" becomes "hp 7".
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw Mistake(place, "a formula lacks its \"}\"");
        }
        expanded += text.substr(0, open);
        expanded += std::to_string(evaluateFormula(text.substr(open + 1, close - open - 1), variables, place));
        text.remove_prefix(close + 1);
    }
    return expanded += text;
}

} // namespace pack
