/// The framework's own texts, from "lang/<code>.lproj/Localizable.strings". The game has its own, larger table.
#pragma once

#include "platform/core/String.h"

#include <string>
#include <string_view>

namespace zolta {

/// Takes effect with the next `updateLocaleStrings`.
void setLocaleCode(std::string_view code);
/// Loads English, then the current locale over it.
void updateLocaleStrings();
/// Adds one file to the table. A code such as "th_th" falls back to "th"; a missing file is no mistake.
void loadLocaleStrings(std::string_view code);

/// The key itself when the table has no text for it.
std::string ZLocalizedString(std::string_view key);
engine::String* ZLocalizedStringObject(std::string_view key);
bool ZLocalizedStringExists(std::string_view key);

} // namespace zolta
