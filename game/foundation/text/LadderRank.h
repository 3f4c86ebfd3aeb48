/// The text for a rank on the ladder, which the battle's replays, the friends and the Java side show too.
#pragma once

#include <string>

namespace game {

/// The grade from which every rank is told exactly; below it, those from 501 on read "500+".
inline constexpr int kTopLadderLayer = 4;

/// `rank` counts from 0; below that it reads "--".
std::string ladderRank2str(int rank, int layer);

/// Any rank from 0: the podium's names, then the place itself up to `max`, after which it reads "max+".
std::string rankText(int index, int max);

} // namespace game
