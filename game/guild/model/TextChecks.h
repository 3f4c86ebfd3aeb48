/// The checks of what a player types into the guild's forms: the guild's name, its slogan and its notice.
#pragma once

#include <string_view>

namespace game::guild {

/// 4 to 12 wide, and no bad word.
bool checkName(std::string_view name);
/// Within the widths, and no bad word. An empty text passes only a minimum of 0.
bool checkText(std::string_view text, int minWidth, int maxWidth);

} // namespace game::guild
