/// XML property lists as trees of Dictionary, Array and String. Safe on any thread; no autorelease pool is needed.
#pragma once

#include "platform/core/Ref.h"

#include <string_view>

namespace engine {

class Dictionary;

/// Every leaf is a plain String; <true/> and <false/> become "1" and "0".
/// Null, with one log line that names the file, when it is missing, malformed or not a dictionary.
Ref<Dictionary> readPlist(std::string_view name);

/// The same from memory; `name` only labels the log line.
Ref<Dictionary> parsePlist(std::string_view xml, std::string_view name);

} // namespace engine
