/*
 * Reads a reward from the server's dictionary, where some keys differ from the field names.
 */
#include "game/common/rewards/RewardItem.h"

namespace game {

void RewardItem::Parse(engine::DataView entry) {
    ItemType = entry["Type"].asInt();
    Reason = entry["Reason"].asString();
    ID = entry["ID"].asInt();
    Count = entry["Num"].asInt();
    RemainTime = entry["Time"].asInt();
}

} // namespace game
