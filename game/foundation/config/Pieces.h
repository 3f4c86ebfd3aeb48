/// Takes apart the short lists that tables and replies pack into one text, such as "41;3,42;1".
#pragma once

#include "game/foundation/config/Items.h"

#include <string_view>
#include <vector>

namespace game {

/// Runs of separators count as one: no piece is empty.
std::vector<std::string_view> splitPieces(std::string_view text, char separator);

/// "id;count". Fewer than two pieces give zeros.
ItemCount parseItemCount(std::string_view text);

/// Whether there are exactly two pieces between semicolons.
bool isPair(std::string_view text);

/// Entries of "id;count" joined by commas, up to the first that is not such a pair.
std::vector<ItemCount> parseItemCounts(std::string_view text);

} // namespace game
