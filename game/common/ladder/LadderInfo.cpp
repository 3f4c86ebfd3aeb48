#include "game/common/ladder/LadderInfo.h"

#include "platform/core/Notifications.h"

namespace game {

PlayerRecord PlayerRecord::parse(DataView entry) {
    return {entry["UID"].asInt(), entry["Name"].asString(), entry["Avatar"].asInt(), entry["Level"].asInt()};
}

_tLadderInfo _tLadderInfo::parse(DataView entry) {
    return {PlayerRecord::parse(entry), entry["Rankno"].asInt(), entry["Point"].asInt(), entry["Card"].asInts()};
}

namespace ladder {

void updateMyInfo(DataView myInfo) {
    if (!myInfo.isDictionary()) {
        return;
    }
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
    my.layer = myInfo["LayerID"].asInt() + 1;
    my.speed = myInfo["Speed"].asInt() + 1;
    my.finalTime = myInfo["FinalTime"].asInt();
    my.crossBattleNum = myInfo["CrossBattleNum"].asInt();
    my.crossMaxBattleNum = myInfo["CrossMaxBattleNum"].asInt();
    my.crossBuyNum = myInfo["CrossBuyNum"].asInt();
    my.crossMaxBuyNum = myInfo["CrossMaxBuyNum"].asInt();
    my.crossBuyMoney = myInfo["CrossBuyMoney"].asInt();
    my.crossReward = myInfo["CrossReward"].asInts();
    my.upTime = myInfo["UpTime"].asInt();
    notifications().post(kUpdated);
}

} // namespace ladder
} // namespace game
