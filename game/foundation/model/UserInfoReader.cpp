/*
 * Spreads one server reply over the current player, bag and map. parseUserInfo is the way in: it
 * picks out each section and hands it to the matching reader above it, and a section that is
 * checked for its type and fails leaves its part of the model as it was. Some hooks and
 * notifications run midway, while later sections are still unread, so their observers can meet old
 * values there. The closing notification is the one that finds the whole reply applied.
 */
#include "game/foundation/model/UserInfoReader.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/model/ZPlayer.h"
#include "platform/core/Notifications.h"

namespace game {
namespace {

// These fields lie beside "UserInfo" in the reply, not within it. Each falls back to the present
// value, so a reply that leaves one out does not wipe it.
void readServer(DataView reply, ZPlayer& player) {
    player.setHasDailyGet(reply["DC"].asInt(player.getHasDailyGet()));
    if (const DataView name = reply["SName"]) {
        player.setServerName(name.asString());
    }
    player.setServerID(reply["SID"].asInt(player.getServerID()));
}

void readHero(DataView hero, ZPlayer& player) {
    player.setName(hero["Name"].asString());
    player.setIconID(hero["Avatar"].asInt());
    player.setOriIconId(hero["Guide"].asInt());
    const int level = hero["Level"].asInt();
    // Must run before setLevel, as it compares the old level with the new. A new player starts at
    // level 0, so a first load from 0 to 12 shows nothing, while 12 to 13 does.
    if (player.getLevel() > 0 && player.getLevel() < level) {
        hooks::showLevelUp(level);
    }
    player.setLevel(level);
    player.setExp(hero["EXP"].asInt());
    // The hit points are not read from the reply but looked up by level, so they change together
    // with it.
    player.setHP(ZHero::forLevel(level).hp);
    player.setLDLayer(hero["LdLayer"].asInt());
    player.setLdRank(hero["LdRank"].asInt());
    player.setMaxCard(hero["MaxCard"].asInt());
    player.setMaxMagic(hero["MaxMagic"].asInt());
}

void readMember(DataView member, ZPlayer& player) {
    player.setUserID(member["UID"].asInt());
    // A fresh account replaces the old one once it is filled. A raw pointer taken earlier from
    // getRegistInfo does not follow the change.
    const auto account = make<ZRegistInfo>();
    account->setUserName(member["Username"].asString());
    account->setEmail(member["Email"].asString());
    account->setDeviceID(member["DeviceID"].asString());
    account->setRegionID(member["RegionID"].asString());
    account->setInvitedBy(member["InvitedBy"].asString());
    player.setRegistInfo(account);
    player.setStatus(member["Status"].asInt());
    player.setVIP(member["VIP"].asInt());
    player.setHasRename(member["Rename"].asInt());
    hooks::requestLineFriends(false);
}

void readDecks(DataView info, ZUserBag& bag) {
    bag.setCurrGroupIndex(std::max(info["CurGroupID"].asInt(), 0));
    // The cap bounds the loop and also keeps the one-character keys within ASCII: index 9 gives
    // "9", 10 gives ":" and the last possible one, 63, gives "o".
    const int count = std::min(info["GroupNum"].asInt(), kMaxDecks);
    bag.limitGroups(count);
    for (int i = 0; i < count; ++i) {
        // The key is one character also beyond the tenth deck.
        const DataView deck = info["Groups"][std::string(1, static_cast<char>('0' + i))];
        bag.updateCardGroup(deck["Cards"], i);
        bag.updateMagicGroup(deck["Magics"], i);
    }
}

void readWarehouse(DataView info, ZUserBag& bag) {
    bag.setCoin(info["Coin"].asInt());
    bag.setGold(info["Gold"].asInt());
    bag.setStone(info["Stone"].asInt());
    bag.setActive(info["Active"].asInt());
    bag.setMaxActive(info["MaxActive"].asInt());
    bag.setActiveWaitTime(info["ActiveWaitTime"].asInt());
    bag.setActBuyNum(info["ActBuyNum"].asInt());
    bag.setMaxActBuyNum(info["MaxActBuyNum"].asInt());
    bag.setBuyGold(info["BuyGold"].asInt());
    bag.updateFragMap(info["Bead"]);
    bag.setActPrice(info["ActPrice"].asInt());
    bag.setActNum(info["ActGain"].asInt());
    bag.setNextGainTime(info["NextGainTime"].asInt());
    bag.setActiveBought(info["PowerBuy"].asInt() != 0);
}

void readProfile(DataView profile, ZUserBag& bag) {
    bag.setWbRid(profile["WBRID"].asInt());
    bag.setWbNum(profile["WBRNum"].asInt());
    bag.setIvMax(profile["IVMax"].asInt());
    bag.setIvRid(profile["IVRID"].asInt());
    bag.setIvNum(profile["IVRNum"].asInt());
}

void readProgress(DataView info, ZUserMap& map) {
    // Without a list the stored progress stays; the two lists are independent of each other.
    if (const DataView passed = info["MapList"]; passed.isArray()) {
        map.updateMapLevel(passed);
    }
    if (const DataView towers = info["Heaven"]; towers.isArray()) {
        map.updateHeaven(towers);
    }
}

void readBag(DataView info, ZUserBag& bag) {
    bag.updateCardList(info["CardsInfo"]);
    bag.updateMagicList(info["MagicsInfo"]);
    if (const DataView decks = info["GroupInfo"]; decks.isDictionary()) {
        readDecks(decks, bag);
    }
    if (const DataView warehouse = info["WareHouseInfo"]; warehouse.isDictionary()) {
        readWarehouse(warehouse, bag);
    }
    if (const DataView purchases = info["IAPPayInfo"]; purchases.isDictionary()) {
        bag.updateIapInfo(purchases);
        // Posted after the update, so that observers who ask the bag find the new purchases.
        notifications().post(kPurchasesChanged);
    }
    if (const DataView symbols = info["TechInfo"]; symbols.isArray()) {
        bag.updateSymbolMap(symbols);
    }
}

} // namespace

// The check comes before any write, so a reply without the dictionary leaves even the server's
// name and id untouched.
void parseUserInfo(DataView reply) {
    const DataView info = reply["UserInfo"];
    if (!info.isDictionary()) {
        return;
    }
    // Held, since observers run from here and may end the session.
    const Ref<ZPlayer> player = ZPlayer::currPlayer();
    ZUserBag& bag = currentBag();

    readServer(reply, *player);
    if (const DataView hero = info["HeroInfo"]; hero.isDictionary()) {
        readHero(hero, *player);
    }
    if (const DataView member = info["MemberInfo"]; member.isDictionary()) {
        readMember(member, *player);
    }
    if (const DataView mail = info["MailInfo"]; mail.isDictionary()) {
        player->setMaxMailID(mail["MaxMID"].asInt());
        // Goes out before progress and bag are read; an observer should rely on the mail id, not
        // on the rest of the reply.
        notifications().post(kMailChanged);
    }
    if (const DataView rewards = info["RCInfo"]; rewards.isDictionary()) {
        player->setRewardNum(rewards["RCNum"].asInt());
    }
    readProgress(info, *ZUserMap::getInstance());
    readBag(info, bag);
    // A reply without the key keeps a change that is still pending; an explicit 0 clears it.
    player->setCardChange(info["CC"].asInt(player->getCardChange()));
    player->setMagicChange(info["MC"].asInt(player->getMagicChange()));
    screens::readActiveInfo(info["ActiveInfo"]);
    if (const DataView guides = info["NewBie"]; guides.isArray()) {
        hooks::updateGuides(guides);
    }
    if (const DataView profile = info["ProfileInfo"]; profile.isDictionary()) {
        readProfile(profile, bag);
    }
    // Has to stay last: observers take it to mean that all the sections above have been applied.
    notifications().post(kUserInfoChanged, info.object());
}

} // namespace game
