/*
 * Turns one server entry into a ReplayInfo and words its effect on a ladder rank. parseStage
 * builds on parse, then replaces the type and both players, because a stage entry carries its
 * single player at the top level.
 */
#include "game/battle/replay/ReplayInfo.h"

#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/ZLocalString.h"

namespace game {

ReplayInfo::Player ReplayInfo::Player::parse(DataView entry) {
    return {entry["UID"].asInt(), entry["Name"].asString(), entry["Avatar"].asInt(), entry["Level"].asInt()};
}

ReplayInfo ReplayInfo::parse(DataView entry) {
    ReplayInfo info;
    info.id = entry["PID"].asInt();
    info.type = static_cast<Type>(entry["Type"].asInt());
    info.winner = entry["Win"].asInt();
    info.ranks = {entry["Rank1"].asInt(), entry["Rank2"].asInt()};
    info.players = {Player::parse(entry["Player"].at(0)), Player::parse(entry["Player"].at(1))};
    // An Active of 0 means that the second entry launched the battle; the swap makes it player 0.
    if (entry["Active"].asInt() == 0) {
        std::swap(info.players[0], info.players[1]);
    }
    return info;
}

ReplayInfo ReplayInfo::parseStage(DataView entry) {
    ReplayInfo info = parse(entry);
    info.type = Type::Stage;
    info.players = {Player::parse(entry), Player{}};
    return info;
}

// With ranks {120, 80} and winner 0, player 0 reads of rising to 80 and player 1 of dropping to
// 120. A winner who did not launch, and any other loser, reads of keeping its own rank.
std::string ReplayInfo::describeRankOf(int player) const {
    const auto line = [](std::string_view key, int rank) { return text(key, ladderRank2str(rank, kTopLadderLayer)); };
    const int own = ranks[player];
    const int other = ranks[1 - player];
    const bool launched = player == 0;
    if (player == winner) {
        return launched ? line("ZREP_LAD_WIN_UP", other) : line("ZREP_LAD_WIN_KEEP", own);
    }
    return !launched && own < other ? line("ZREP_LAD_LOSE_DOWN", other) : line("ZREP_LAD_LOSE_KEEP", own);
}

} // namespace game
