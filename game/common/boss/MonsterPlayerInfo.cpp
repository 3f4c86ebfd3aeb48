/*
 * Overwrites every field of the shared record, so no value from an earlier reply remains.
 */
#include "game/common/boss/MonsterPlayerInfo.h"

namespace game {

void MonsterPlayerInfo::parse(engine::DataView info) {
    btTime = info["BtTime"].asInt();
    atkGold = info["AtkGold"].asInt();
    rank = info["Rank"].asInt();
    point = info["Point"].asInt();
    maxRank = info["MaxRank"].asInt();
}

} // namespace game
