/*
 * Feeds a log-in and smaller replies to parseUserInfo and reads the result back from the current
 * player and the bag. Each test starts from a fully read veteran account, so a value that a later
 * reply leaves alone can be told from one that it resets. Observers record which notifications
 * were posted, and in what order.
 */
#include "game/foundation/model/UserInfoReader.h"

#include "desktop/Options.h"
#include "desktop/java/ReplyBook.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/model/ZPlayer.h"
#include "platform/core/Notifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::json;
using testing::ElementsAre;
using testing::IsEmpty;

class UserInfoTest : public testing::Test, public test::SampleTables, public Trackable {
protected:
    // The observers are added after the veteran has been parsed, so m_posted is empty when a test
    // begins and holds just what its own replies cause.
    UserInfoTest() {
        m_veteran = json(veteranLogIn());
        parseUserInfo(m_veteran);
        for (const std::string_view name : {kMailChanged, kPurchasesChanged, kUserInfoChanged}) {
            notifications().addObserver(this, name, [this, name](Object* payload) {
                m_posted.emplace_back(name);
                m_payload = payload;
            });
        }
    }

    /// The veteran's log-in as the scripted Java side first sends it, its former values at their defaults.
    static std::string veteranLogIn() {
        desktop::ReplyBook book;
        book.getSets().add(desktop::getSampleRepliesFolder() + "/veteran");
        return book.answer("301", Json::Value()).value_or("");
    }

    // Puts info, which must itself be valid JSON, under the UserInfo key that parseUserInfo reads
    // from.
    static void receive(const std::string& info) { parseUserInfo(json(R"({"UserInfo": )" + info + "}")); }

    test::LogCapture m_log;
    DataView m_veteran;
    ZPlayer& m_player = *ZPlayer::currPlayer();
    ZUserBag& m_bag = *ZUserBag::getInstance();
    std::vector<std::string> m_posted;
    Object* m_payload = nullptr;
};

TEST_F(UserInfoTest, TheVeteranFillsTheWholeModel) {
    EXPECT_EQ(std::tuple(m_player.getName(), m_player.getUserID(), m_player.getLevel(), m_player.getHP(),
                         m_player.getServerName()),
              std::tuple("Rowan", 100234, 42, 5100, "S1 Dawnspire"));
    EXPECT_EQ(m_player.getRegistInfo()->getUserName(), "rowan");
    EXPECT_EQ(std::tuple(m_player.getLDLayer(), m_player.getLdRank(), m_player.getVIP(), m_player.getRewardNum()),
              std::tuple(1, 17, 3, 5));
    EXPECT_EQ(
        std::tuple(m_bag.getCoin(), m_bag.getGold(), m_bag.getActive(), m_bag.getFragNumByType(45), m_bag.getIvNum()),
        std::tuple(286400, 1850, 46, 4, 20));
    EXPECT_EQ(std::tuple(m_bag.getSymbolHp(), m_bag.getSymbolAttack()), std::tuple(56, 30));
    EXPECT_TRUE(m_bag.CheckCommonHasBuy());
    EXPECT_EQ(m_bag.magicByUId(102)->record().skill, 200604);
    EXPECT_EQ(m_player.getMap()->getTowerByLayer(2)->curLayer, 2);
    EXPECT_EQ(m_player.getMap()->getTowerByLayer(4), nullptr);
    EXPECT_EQ(m_player.getMap()->levelLastOpenedIndex(2), 3);
}

TEST_F(UserInfoTest, TheVeteranHasEverythingOpenAndLegalDecks) {
    for (const auto& [id, function] : ZBuilding::buildings) {
        EXPECT_TRUE(m_player.isFunctionOpen(id)) << id;
    }
    for (const auto& [guide, steps] : ZNewbie::newbies) {
        EXPECT_THAT(m_veteran["UserInfo"]["NewBie"].asInts(), testing::Contains(guide));
    }
    for (const ZUserCard* card : m_bag.getAllCardList()) {
        EXPECT_NE(card->getKeyCard(), nullptr) << card->getUserId();
    }
    // The player's level fixes how many decks there are, and the summed leadership of a deck's
    // cards may equal the player's but not exceed it.
    EXPECT_EQ(m_bag.getCardGroup().size(), ZHero::forLevel(m_player.getLevel()).decks);
    for (const Uids& deck : m_bag.getCardGroup()) {
        int leadership = 0;
        for (const int uid : deck) {
            leadership += m_bag.cardByUId(uid)->getLeaded();
        }
        EXPECT_LE(leadership, m_player.getLeader());
    }
}

TEST_F(UserInfoTest, WritesOnlyThePartsThatCameAndAnnouncesThemInOrder) {
    // SID stands outside UserInfo here, so nothing is read or announced.
    parseUserInfo(json(R"({"SID": 9})"));
    EXPECT_THAT(m_posted, IsEmpty());
    EXPECT_EQ(m_player.getServerID(), 1);

    // A part that came is written whole: Gold is read from the text "7", while the coins, missing
    // beside it, fall from 286400 to 0 and the fragments are emptied. HeroInfo did not come, so
    // the level stays 42. An empty IAPPayInfo still counts as come and posts its notification.
    receive(R"({"MailInfo": {"MaxMID": 8}, "IAPPayInfo": {}, "WareHouseInfo": {"Gold": "7"}, "CC": 2})");
    EXPECT_THAT(m_posted, ElementsAre("mailchange", "IapBuyListChange", "userInfoChaged"));
    EXPECT_EQ(DataView(m_payload)["CC"].asInt(), 2);
    EXPECT_EQ(std::tuple(m_player.getMaxMailID(), m_player.getCardChange(), m_player.getLevel()), std::tuple(8, 2, 42));
    EXPECT_EQ(std::tuple(m_bag.getGold(), m_bag.getCoin(), m_bag.getIapFirstGot()), std::tuple(7, 0, 0));
    EXPECT_THAT(m_bag.getAllFragMap(), IsEmpty());
    EXPECT_THAT(m_bag.getIapHasBuy(), ElementsAre(2));
    EXPECT_EQ(m_bag.getAllCardList().size(), 36);
}

TEST_F(UserInfoTest, AnAccountWithFewerDecksLeavesNoneOfTheOld) {
    // The decks are rebuilt from GroupNum: two slots, counted from 0, with key 1 filling the
    // second and the first left empty. The index -1 is read as 0.
    receive(R"({"GroupInfo": {"CurGroupID": -1, "GroupNum": 2, "Groups": {"1": {"Cards": [20]}}}})");
    EXPECT_EQ(m_bag.getCurrGroupIndex(), 0);
    EXPECT_THAT(m_bag.getCardGroup(), ElementsAre(IsEmpty(), ElementsAre(20)));
    EXPECT_THAT(m_bag.getMagicGroup(), ElementsAre(IsEmpty(), IsEmpty()));
}

TEST_F(UserInfoTest, PartsOfTheWrongKindAndWildNumbersDoNoHarm) {
    // A part of the wrong kind is passed over, so the level and the gold keep their values. Wild
    // numbers are bounded: level -4 leaves getSymbolHp at 0, and a GroupNum of 2147483647 is cut
    // to kMaxDecks. Magic 1 is still kept, but its getKeyMagic is null, which callers must expect.
    receive(R"({"HeroInfo": 5, "MapList": "x", "CardsInfo": {}, "WareHouseInfo": [], "MagicsInfo": "1,9101,99,0,2",
                "GroupInfo": {"GroupNum": 2147483647}, "TechInfo": [{"ID": 111, "Level": -4}]})");
    EXPECT_EQ(std::tuple(m_player.getLevel(), m_bag.getGold(), m_bag.getSymbolHp()), std::tuple(42, 1850, 0));
    EXPECT_TRUE(m_player.getMap()->isMapIdPassed(3031));
    EXPECT_EQ(m_bag.getAllCardList().size(), 36);
    EXPECT_EQ(m_bag.getCardGroup().size(), kMaxDecks);
    EXPECT_EQ(m_bag.magicByUId(1)->getKeyMagic(), nullptr);
}

} // namespace
} // namespace game
