/// The tips that a player gets, each once, before fighting with a deck that could be better.
#pragma once

#include <string_view>

namespace game::campaign {

/// The text key of the tip that is due for a battle in that chapter, or empty. The tip then counts as given.
std::string_view takeDeckTip(int chapter);

} // namespace game::campaign
