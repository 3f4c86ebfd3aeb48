/// The arithmetic and the variables of layout attributes.
#pragma once

#include "tools/pack/layout/Element.h"

#include <functional>
#include <map>

namespace pack {

/// A share of the parent's size plus an offset in points.
struct Length {
    double fraction = 0;
    double offset = 0;
};

using Variables = std::map<std::string, std::string, std::less<>>;

/// Numbers, percentages, + - * / and brackets. Nothing when the text is anything else.
std::optional<Length> evaluate(std::string_view expression);

/// The expression with each name in it replaced by its value in brackets, ready for `evaluate`.
std::string replaceNames(std::string_view expression, const std::function<std::string(std::string_view name)>& valueOf);

/// The attribute's value with each `$name`, `${expression}` and `$$` replaced.
std::string substitute(const Attribute& attribute, const Variables& variables);

} // namespace pack
