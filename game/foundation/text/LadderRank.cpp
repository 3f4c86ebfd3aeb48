/*
 * Words a rank counted from 0; ladderRank2str only chooses the limit by layer and leaves the rest
 * to rankText.
 */
#include "game/foundation/text/LadderRank.h"

#include "game/foundation/text/ZLocalString.h"

#include <array>
#include <limits>

namespace game {

std::string ladderRank2str(int rank, int layer) {
    constexpr int kRanksTold = 500;
    return rankText(rank, layer >= kTopLadderLayer ? std::numeric_limits<int>::max() : kRanksTold);
}

std::string rankText(int index, int max) {
    static constexpr std::array kPodium{"ZCOM_NO1", "ZCOM_NO2", "ZCOM_NO3"};
    if (index < 0) {
        return "--";
    }
    if (index < std::ssize(kPodium)) {
        return text(kPodium[static_cast<std::size_t>(index)]);
    }
    // With a max of 500, index 499 reads "500" and index 500 reads "500+". Testing first also
    // keeps index + 1 from overflowing at the largest int.
    return index < max ? std::to_string(index + 1) : std::to_string(max) + "+";
}

} // namespace game
