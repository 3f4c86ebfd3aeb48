/*
 * Fills a tournament record from one server element and derives card ids and the currency's name
 * from it. parse updates the winner and the entry in place, so windows that hold these player
 * objects keep pointing at current data.
 */
#include "game/modes/colosseum/PvpInfo.h"

#include "Classes/data/ZString.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/model/ZUserCard.h"

namespace game {
namespace {

void readWinner(DataView info, ZPlayer& winner) {
    winner.setUserID(info["LastWinner"].asInt());
    // Old data is cleared before the check for a winner. With user id 0 the other fields are not
    // refreshed, so readers have to look at the id first.
    winner.clearData();
    if (winner.getUserID() == 0) {
        return;
    }
    winner.setIconID(info["Avatar"].asInt());
    winner.setName(info["Name"].asString());
    winner.setLevel(info["Level"].asInt());
    for (const char* key : {"LdRank", "LdLayerID", "LastWinPoint", "LastWinCard"}) {
        winner.setData(ZString::create(info[key].asString()), key);
    }
}

void readEntry(DataView info, const ZPvp& rules, ZPlayer& entry) {
    ZUserBag& bag = *entry.getBag();
    // When the element brings no dealt cards, the bag keeps those it has.
    if (const DataView dealt = info["SelectCard"]) {
        ZUserBag::Cards::List cards;
        for (const DataView given : dealt) {
            auto card = make<ZUserCardObject>(given["CardID"].asInt(), given["Level"].asInt());
            card->setUserId(given["CID"].asInt());
            card->setExp(given["EXP"].asInt());
            card->setFeatureList(given["Feature"].asInts());
            cards.push_back(std::move(card));
        }
        bag.updateCardList(std::move(cards));
    }
    bag.setCurrGroupIndex(0);
    bag.updateCardGroup(info["BattleCard"], 0);
    bag.updateMagicGroup({}, 0);
    for (const char* key : {"RewardCard", "Point", "SelectNum"}) {
        entry.setData(ZString::create(info[key].asString()), key);
    }
    // Level and leadership come from the tournament's rules, not from the player's own progress.
    entry.setLevel(rules.deckLevel);
    entry.setLeader(rules.deckLeadership);
}

} // namespace

void _tHPVPInfo::parse(DataView info) {
    pid = info["PID"].asInt();
    type = info["Type"].asInt();
    state = info["State"].asInt();
    remain = info["Remain"].asInt();
    finalRemain = info["FinalRemain"].asInt();
    userStatus = info["UserStatus"].asInt();
    selectNum = info["SelectNum"].asInt();
    maxSelectNum = info["MaxSelectNum"].asInt();
    costMoney = info["CostMoney"].asInt();
    readWinner(info, *lastWinner);
    // The rules are looked up by type, so type has to be read before this line.
    readEntry(info, ZPvp::pvps[type], *entry);
}

// Appends to the list without clearing it; getCardIds passes an empty one.
void _tHPVPInfo::getCardId(std::vector<int>& ids) const {
    for (const auto& card : entry->getBag()->getAllCardList()) {
        ids.push_back(card->record().id);
    }
}

std::vector<int> _tHPVPInfo::getCardIds() const {
    std::vector<int> ids;
    getCardId(ids);
    return ids;
}

std::string _tHPVPInfo::currencyName() const {
    return ZProp::props[ZPvp::pvps[type].cost.id].name;
}

} // namespace game
