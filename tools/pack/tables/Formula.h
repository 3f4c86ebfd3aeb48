/// Whole-number arithmetic for the generated rows of a table.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <map>
#include <string>
#include <string_view>

namespace pack {

using FormulaVariables = std::map<std::string, int, std::less<>>;

/// Knows + - * / %, comparisons (1 or 0), brackets, min(a, b), max(a, b), if(test, a, b) and pick(n, first, ...).
int evaluateFormula(std::string_view formula, const FormulaVariables& variables, const Place& place);

/// `text` with every "{formula}" replaced by its value.
std::string expandFormulas(std::string_view text, const FormulaVariables& variables, const Place& place);

} // namespace pack
