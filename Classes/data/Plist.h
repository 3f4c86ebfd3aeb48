/// XML property lists as autoreleased dictionary trees. Safe on any thread.
#pragma once

#include "platform/core/Dictionary.h"

#include <string_view>

namespace zolta {

/// The leaves are ZStrings: integers and truth values have their type, all others are texts. Null for broken XML.
engine::Dictionary* dictionaryFromPlist(std::string_view xml);

} // namespace zolta
