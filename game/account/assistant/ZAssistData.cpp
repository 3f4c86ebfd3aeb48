/*
 * Keeps one shared summary of the day's remaining activities, filled from server replies.
 * ParseData overwrites the groups that a reply carries, and hasStuffToDo reads the result for the
 * city's mark.
 */
#include "game/account/assistant/ZAssistData.h"

#include "game/account/city/CityTags.h"
#include "game/foundation/Openers.h"
#include "game/foundation/model/ZPlayer.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

const screens::Provider kReadsAssistData(screens::readAssistData,
                                         [](DataView reply) { ZAssistData::getInstance()->ParseData(reply); });

} // namespace

ZAssistData* ZAssistData::getInstance() {
    return &immortal<ZAssistData>();
}

void ZAssistData::ParseData(DataView reply) {
    m_filled = true;
    if (const DataView map = reply["Map"]) {
        // These braced lists fill the struct members in the order of their declaration, so
        // reordering a struct in the header means reordering its list here. A CanGain of 1 means
        // the income is still to be taken.
        campaign = {map["MaxID"].asInt(), map["Star"].asInt(), map["Gain"].asInt(), map["CanGain"].asInt() != 1};
    }
    if (const DataView tower = reply["Heaven"]) {
        heaven = {tower["MaxID"].asInt(), tower["MaxReset"].asInt(), tower["ResetNum"].asInt()};
    }
    if (const DataView arena = reply["Ladder"]) {
        ladder = {arena["LayerID"].asInt(), arena["Rank"].asInt(), arena["Point"].asInt(), arena["BattleNum"].asInt()};
    }
    if (const DataView list = reply["Copy"]) {
        dungeons = parseEach<CopyData>(list);
    }
    if (const DataView blood = reply["Blood"]) {
        hell.maxBattle = blood["MaxBattle"].asInt();
        hell.showRank = blood["ShowRank"].asInt();
        // A negative Rank means none: -1 with a ShowRank of 500 gives 500. showRank must be read
        // first.
        hell.rank = blood["Rank"].asInt() < 0 ? hell.showRank : blood["Rank"].asInt();
        hell.battlesFought = blood["Cur"].asInt();
        // Subtracts in 64 bits so that extreme server values cannot overflow an int; a Max of 5
        // with 3 fought leaves 2.
        hell.battlesLeft = toInt(std::int64_t{blood["Max"].asInt()} - hell.battlesFought);
    }
    if (const DataView achieve = reply["Achieve"]) {
        achievements = {achieve["Done"].asInt(), achieve["UnDo"].asInt()};
    }
    if (const DataView gifts = reply["Friend"]) {
        friends = {gifts["Num"].asInt(), gifts["Donate"].asInt(), gifts["MaxDonate"].asInt(), gifts["Accept"].asInt(),
                   gifts["MaxAccept"].asInt()};
    }
    if (const DataView status = reply["VIP"]) {
        vip = status["VIP"].asInt();
    }
}

bool ZAssistData::hasStuffToDo() const {
    const ZPlayer* player = ZPlayer::currPlayer();
    // False until a first reply has been parsed. Waiting gifts are enough by themselves, while
    // battles count only once their building is open.
    return m_filled && (friends.accept > 0 || (ladder.battlesLeft > 0 && player->isFunctionOpen(city::kArena)) ||
                        (hell.battlesLeft > 0 && player->isFunctionOpen(city::kHellTower)));
}

} // namespace game
