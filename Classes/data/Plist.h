/// XML property lists as autoreleased dictionary trees. Safe on any thread.
#pragma once

#include "platform/core/Dictionary.h"

#include <string_view>

namespace zolta {

/// The leaves are ZStrings: integers and truth values have their type, all others are texts. Null for broken XML.
engine::Dictionary* dictionaryFromPlist(std::string_view xml);
/// Reads a resource with the engine's reader, whose leaves are plain strings. Null when it cannot be read.
engine::Dictionary* dictionaryFromPlistFile(std::string_view name);

} // namespace zolta
