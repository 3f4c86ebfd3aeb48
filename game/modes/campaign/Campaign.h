/// What the campaign's screens have in common.
#pragma once

#include "game/foundation/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::campaign {

inline constexpr std::string_view kSheet = "ui/levelselect960.plist";
inline constexpr int kMaxDifficulties = 3;

/// What the passed stages pay: all of them, or those of one chapter.
std::int64_t getSalary(std::optional<int> chapter = {});
/// The stars earned, and those that the chapter has.
std::string getStarsText(int chapter);
/// Whether the player has passed the one stage and not yet the other.
bool isBetween(int passedMapId, int aheadMapId);

} // namespace game::campaign
