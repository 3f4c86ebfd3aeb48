/*
 * Checks the model objects a player owns: cards, magic, the bag with its decks, the player and the
 * map of stages. The fixture supplies sample tables, from which values such as HP or needed
 * experience are worked out. Tests load server data through the update methods, then compare
 * derived values, mostly at the edges: top levels, gaps, incomplete records and the largest int.
 */
#include "game/foundation/model/ZPlayer.h"
#include "platform/core/String.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::json;
using testing::ElementsAre;
using testing::IsEmpty;

class ModelTest : public testing::Test, public test::SampleTables {};

TEST_F(ModelTest, CardValuesFollowLevelFeaturesAndGains) {
    ZUserCardObject card(1004, 5); // attack 250 + 26 a level, HP 900 + 54; the features add 240 HP and 80 attack
    card.setFeature({0, 1, 0});
    // At level 5 attack is 250 + 5 * 26 = 380, and the second feature adds 80. HP is 900 + 5 * 54
    // = 1170, as the HP feature is off.
    EXPECT_EQ(std::tuple(card.getAttackPower(), card.getHp(), card.getLeaded()), std::tuple(460, 1170, 12));
    card.setFeature({1, 0, 1});
    card.addAtkGain(-400);
    card.addHpGain(5);
    // Attack would be 380 - 400 and stops at 0. HP is 1170 + 240 + 5.
    EXPECT_EQ(std::tuple(card.getAttackPower(), card.getHp(), card.getLeaded()), std::tuple(0, 1415, 14));
    // Counts the features open in a row from the first, so the third one behind the gap is left
    // out.
    EXPECT_EQ(card.getUnlockedfeature(), 1);
    EXPECT_EQ(card.getUnlockedSkillCount(), 2);
    EXPECT_EQ(card.getRaceName(), "Earth");
    // The product no longer fits an int and must stop at the largest one instead of wrapping.
    card.setLevel(INT_MAX);
    EXPECT_EQ(card.getHp(), INT_MAX);
}

TEST_F(ModelTest, ExperienceTextsAndBars) {
    // Takes a forwarding reference so that temporaries of unrelated classes can be passed.
    const auto shown = [](auto&& owner, int level) {
        owner.setLevel(level);
        owner.setExp(25);
        return std::pair(owner.getExpStr(), owner.getExpPercentage());
    };
    using Shown = std::pair<std::string, float>;
    EXPECT_EQ(shown(ZUserCardObject(1001, 0), 1), Shown("25/100", 25));
    // At the top level the 25 points held are ignored and the bar reads full.
    EXPECT_EQ(shown(ZUserCardObject(1001, 0), 10), Shown("2300/2300", 100));
    EXPECT_EQ(shown(ZUserCardObject(404, 0), 3), Shown("0/0", 100));
    EXPECT_EQ(shown(ZUserMagicObject(9101, 0), 3), Shown("25/400", 6.25));
    EXPECT_EQ(shown(ZUserMagicObject(9101, 0), 4), Shown("400/400", 100));
    EXPECT_EQ(shown(ZPlayer(), 19), Shown("25/1900", 2500.F / 1900));
    EXPECT_EQ(shown(ZPlayer(), 120), Shown("47600/47600", 100));
    // A need of 0 must give a full bar rather than a division by zero.
    EXPECT_EQ(shown(ZPlayer(), 0), Shown("25/0", 100));
}

TEST_F(ModelTest, CopiesTakeWhatBelongsToTheCardAndRefreshFromTheBag) {
    // The text form packs uid, card id, level, experience and features; the last 5 is binary 101,
    // hence the first and third feature.
    ZUserBag::getInstance()->updateCardList(json(R"("5,1001,3,40,5")"));
    ZUserBattleCard fighter;
    fighter.setUserId(5);
    fighter.updateUserObject();
    EXPECT_EQ(std::tuple(fighter.getLevel(), fighter.getExp(), fighter.getHp()), std::tuple(3, 40, 286));
    EXPECT_THAT(fighter.getFeature(), ElementsAre(1, 0, 1));

    fighter.setInBattle(true);
    fighter.setOriginHp(50);
    fighter.setRound(2);
    fighter.addHpGain(-10);
    ZUserBattleCard twin;
    twin.setUserCard(&fighter);
    EXPECT_EQ(std::tuple(twin.getHp(), twin.getRound()), std::tuple(40, 2));
    ZUserCard plain;
    plain.setUserCard(&fighter);
    // A plain card copied from a fighter takes level and table values but none of the battle
    // state, so HP is back at 286 and the round at -1.
    EXPECT_EQ(std::tuple(plain.getHp(), plain.getRound()), std::tuple(286, -1));

    // Magic is no card: the key card becomes null while the level from before stays.
    plain.setUserObject(ZUserMagicObject::create(9101, 0));
    EXPECT_EQ(plain.getKeyCard(), nullptr);
    EXPECT_EQ(plain.getLevel(), 3);
    twin.clearCard();
    // Clearing keeps the user id, so the card can be refreshed from the bag again.
    EXPECT_EQ(std::tuple(twin.getHp(), twin.getRound(), twin.getUserId()), std::tuple(0, -1, 5));
}

TEST_F(ModelTest, BagReadsBothCardFormsAndSortsCardsIntoDecks) {
    std::vector<int> numbers;
    // An empty field between commas counts as 0, while a trailing comma adds nothing.
    ZUserBag::parseIntStr("1,,2,", numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 0, 2));

    ZUserBag bag;
    // A record has five fields, so the two left over at the end make no card.
    bag.updateCardList(json(R"("9,1001,0,0,0,8,1001")"));
    EXPECT_THAT(uidsOf(bag.getAllCardList()), ElementsAre(9));
    // A new list replaces the old one, which is why card 9 is gone afterwards.
    bag.updateCardList(json(
        R"([{"CID": 3, "CardID": 1002, "Level": 4, "Feature": [1, 1, 0, 1]}, {"CID": 1}, {"CID": 2}, {"CID": 4}])"));
    EXPECT_EQ(bag.cardByUId(9), nullptr);
    EXPECT_EQ(bag.cardByIndex(0)->getUnlockedfeature(), 2);
    EXPECT_EQ(bag.cardByIndex(4), nullptr);

    bag.updateCardGroup(json("[2, 1]"), 0);
    // Writing deck 2 creates an empty deck 1 in between. Card 2 is in two decks but is listed
    // once, and the huge index below must not grow the list.
    bag.updateCardGroup(json("[4, 2]"), 2);
    bag.updateCardGroup({}, INT_MAX);
    EXPECT_EQ(bag.getCardGroup().size(), 3);
    EXPECT_THAT(bag.getCardsInGroup(), ElementsAre(2, 1, 4));
    EXPECT_THAT(bag.getCardsWithoutInGroup(), ElementsAre(3));
    // Deck 0 is the current one here, so card 4 from deck 2 counts as outside it.
    EXPECT_THAT(bag.getCardsWithoutInCurrGroup(), ElementsAre(3, 4));
    bag.setCurrGroupIndex(3);
    EXPECT_THAT(bag.getCardsInCurrGroup(), IsEmpty());

    EXPECT_EQ(ZUserBag::getDefaultIcon("game/card/120_120/1234_c.jpg"), "game/card/120_120/3023_c.jpg");
    EXPECT_EQ(ZUserBag::getDefaultIcon("magic/"), "magic/9307");
}

TEST_F(ModelTest, PlayersShareOrOwnTheirBagAndFallBackOnTheCurrentOne) {
    EXPECT_EQ(ZPlayer::getIcon(0), "game/card/120_120/6006_c.jpg");
    ZPlayer::currPlayer()->setName("Me");
    ZPlayer::currPlayer()->setOriIconId(6007);
    ZPlayer* other = ZPlayer::createWithBag();
    EXPECT_EQ(other->getBag()->getPlayer(), other);
    // A field not set on this player is read from the current one.
    EXPECT_EQ(other->getName(), "Me");
    EXPECT_EQ(other->getIcon(), "game/card/120_120/6007_c.jpg");
    other->setLevel(10);
    // Derived from the level until a value of its own is set.
    EXPECT_EQ(other->getLeader(), 40);
    other->setLeader(80);
    EXPECT_EQ(other->getLeader(), 80);
    EXPECT_EQ(other->intForKey("Point"), 0);
    other->setData(make<String>("12"), "Point");
    EXPECT_EQ(other->intForKey("Point"), 12);
    // The code is the number in base 36: 35 is written Z and the rest is 1.
    EXPECT_EQ(ZPlayer::getInviteCode(36 * 35 + 1), "Z1");
    EXPECT_EQ(ZPlayer::getInviteCode(-1), "");

    ZUserBag::getInstance()->setGold(5);
    ZPlayer::pureCurPlayer();
    // Asked before currPlayer() is called again. The bag outlives the player, so the gold is still
    // there for the next one.
    EXPECT_EQ(ZUserBag::getInstance()->getPlayer(), nullptr);
    EXPECT_EQ(ZPlayer::currPlayer()->getName(), "");
    EXPECT_EQ(ZPlayer::currPlayer()->getBag()->getGold(), 5);
}

TEST_F(ModelTest, StagesOpenByPrerequisiteAndStars) {
    // A map id joins one-based parts: chapter 3, level 10 and difficulty 3 give 3 * 1000 + 10 * 10
    // + 3.
    EXPECT_EQ(ZUserMap::indexToMapId(2, 9, 2), 3103);
    EXPECT_EQ(std::tuple(ZUserMap::mapIdToChapterIndex(3103), ZUserMap::mapIdToLevelIndex(3103),
                         ZUserMap::mapIdToDiffIndex(3103)),
              std::tuple(2, 9, 2));
    EXPECT_EQ(std::tuple(ZUserMap::levelCount(1), ZUserMap::hideLevelCount(1), ZUserMap::starCount(0)),
              std::tuple(6, 1, 10));

    ZPlayer& player = *ZPlayer::currPlayer();
    ZUserMap& map = *player.getMap();
    EXPECT_TRUE(map.isChapterOpened(0));
    EXPECT_EQ(map.levelLastOpenedIndex(1), -1);
    EXPECT_FALSE(player.isFunctionOpen(104)); // after stage 2031
    EXPECT_FALSE(player.isFunctionOpen(105)); // at level 8
    EXPECT_TRUE(player.isFunctionOpen(999));

    // The hidden sixth stage takes 12 stars; 2053 follows a gap and earns none.
    const std::string passed = "2011, 2012, 2013, 2021, 2022, 2023, 2031, 2032, 2033, 2041, 2051, 2053, 7777";
    map.updateMapLevel(json("[" + passed + "]"));
    player.setLevel(8);
    EXPECT_TRUE(player.isFunctionOpen(104) && player.isFunctionOpen(105));
    // Three stages with 3 stars each make 9, and 2041 and 2051 add one each. That is one short of
    // the hidden stage's 12.
    EXPECT_EQ(map.starOpenedCount(1), 11);
    EXPECT_EQ(map.subDiffOpenedLastIndex(1, 3), 1);
    EXPECT_FALSE(map.isLevelOpened(1, 5));
    EXPECT_TRUE(map.isMapIdOpened(7777));
    EXPECT_FALSE(map.isMapIdOpened(7778));
    // Stage 2042 brings the twelfth star. It stands ahead of 2041 in the list, so the order of ids
    // must not matter.
    map.updateMapLevel(json("[2042, " + passed + "]"));
    EXPECT_TRUE(map.isLevelOpened(1, 5));
}

} // namespace
} // namespace game
