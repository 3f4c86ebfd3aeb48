#include "game/foundation/text/LadderRank.h"

#include "game/foundation/ui/ZUIHelper.h"

#include <limits>

namespace game {

std::string ladderRank2str(int rank, int layer) {
    constexpr int kRanksTold = 500;
    return ZUIHelper::rank2str(rank, layer >= kTopLadderLayer ? std::numeric_limits<int>::max() : kRanksTold);
}

} // namespace game
