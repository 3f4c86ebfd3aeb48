/// JSON text to and from autoreleased trees of Dictionary, Array and ZString. Safe on any thread; nothing is logged.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Dictionary.h"

#include <string>
#include <string_view>

namespace zolta {

/// Null unless the text is a JSON object. Members come sorted by name. Nulls are left out, in arrays too; reals and
/// integers beyond 32 bits are narrowed to float.
engine::Dictionary* dictionaryFromJSON(std::string_view text);
/// The same for a resource; null when it is missing or empty.
engine::Dictionary* dictionaryFromJSONFile(std::string_view name);
/// Null unless the text is a JSON array.
engine::Array* arrayFromJSON(std::string_view text);

/// Indented text; "" for a null or empty dictionary. Leaves other than ZString are not written: see Params.
std::string dictionaryToJSON(const engine::Dictionary* dictionary);

} // namespace zolta
