/*
 * Turns the server's dictionaries into ladder records. Rows of a ranking become values of their
 * own, while the current player's standing is written into the one shared copy and then announced.
 */
#include "game/common/ladder/LadderInfo.h"

#include "platform/core/Notifications.h"
#include "platform/core/Numbers.h"

#include <cstdint>

namespace game {

PlayerRecord PlayerRecord::parse(DataView entry) {
    return {entry["UID"].asInt(), entry["Name"].asString(), entry["Avatar"].asInt(), entry["Level"].asInt()};
}

_tLadderInfo _tLadderInfo::parse(DataView entry) {
    // The player's keys lie in the same dictionary as the row's, so both parses get the same
    // entry.
    return {PlayerRecord::parse(entry), entry["Rankno"].asInt(), entry["Point"].asInt(), entry["Card"].asInts()};
}

namespace ladder {
namespace {

/// The server counts layers and robot steps from 0.
int countedFromOne(DataView fromZero) {
    // Added in 64 bits, because the largest int plus 1 would overflow before `toInt` could narrow
    // it. A server layer of 0 becomes 1.
    return engine::toInt(std::int64_t{fromZero.asInt()} + 1);
}

} // namespace

void updateMyInfo(DataView myInfo) {
    if (!myInfo.isDictionary()) {
        return;
    }
    // Written in place, field by field; the inherited `cards` is not touched.
    _tMyLadderInfoEx& my = m_myLadderInfo;
    my.player = PlayerRecord::parse(myInfo);
    my.rank = myInfo["Rankno"].asInt();
    my.points = myInfo["Point"].asInt();
    my.battleNum = myInfo["BattleNum"].asInt();
    my.maxBattleNum = myInfo["MaxBattleNum"].asInt();
    my.buyNum = myInfo["BuyNum"].asInt();
    my.maxBuyNum = myInfo["MaxBuyNum"].asInt();
    my.buyMoney = myInfo["BuyMoney"].asInt();
    my.curPoint = myInfo["CurPoint"].asInt();
    my.totalPoint = myInfo["TotalPoint"].asInt();
    my.layer = countedFromOne(myInfo["LayerID"]);
    my.speed = countedFromOne(myInfo["Speed"]);
    my.finalTime = myInfo["FinalTime"].asInt();
    my.crossBattleNum = myInfo["CrossBattleNum"].asInt();
    my.crossMaxBattleNum = myInfo["CrossMaxBattleNum"].asInt();
    my.crossBuyNum = myInfo["CrossBuyNum"].asInt();
    my.crossMaxBuyNum = myInfo["CrossMaxBuyNum"].asInt();
    my.crossBuyMoney = myInfo["CrossBuyMoney"].asInt();
    my.crossReward = myInfo["CrossReward"].asInts();
    my.upTime = myInfo["UpTime"].asInt();
    // Posted last, so that an observer reading the standing finds the new values.
    notifications().post(kUpdated);
}

} // namespace ladder
} // namespace game
