/*
 * Writes small tables over the sample's, reloads them and checks which token each field took. The
 * fixture is itself a SampleTables, so a test replaces only the files it is about with writeTable
 * and then calls loadConfig or a single load. Most records come from numbered, where a wrong
 * column shows up as a wrong number. The remaining tests feed the text reader, the mall and the
 * check-in list directly.
 */
#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/ZCommodity.h"
#include "game/foundation/config/ZTextReader.h"
#include "game/foundation/model/ZUserBag.h"
#include "platform/files/Configuration.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::json;
using testing::ElementsAre;
using testing::IsEmpty;

class TablesTest : public testing::Test, public test::SampleTables {
protected:
    /// One record in which token n is n, except where `special` says otherwise: a field shows which token it took.
    static std::string numbered(int count, const std::map<int, std::string>& special = {}) {
        std::string record;
        for (int token = 0; token < count; ++token) {
            // The blank after every token, the last included, lets records be joined with +. For
            // example, numbered(3, {{1, "x"}}) gives "0 x 2 ".
            record += (special.contains(token) ? special.at(token) : std::to_string(token)) + ' ';
        }
        return record;
    }
};

std::vector<std::string> tokensOf(ZTextReader&& reader) {
    std::vector<std::string> tokens;
    for (std::string token; reader.getNext(token);) {
        tokens.push_back(token);
    }
    return tokens;
}

TEST(TextReader, SplitsAtBlanksSkipsTheMarkAndSubstitutes) {
    using namespace std::string_literals;
    const test::TempRoots roots;
    roots.add("lang/th/LocalConfig.plist", "<plist><dict><key>K</key><string>two words</string></dict></plist>");
    // The s suffix keeps the two zero bytes in the string; from a plain literal the text would end
    // at the first. They separate tokens just as blanks do.
    std::string bytes = "\xEF\xBB\xBF"s + "1 \t\r\nK\0\0Kx"s;
    // K is replaced by its text from the plist, whose blank does not split it again. Kx stays as
    // it is, since only a whole token is looked up.
    EXPECT_THAT(tokensOf({bytes.data(), bytes.size()}), ElementsAre("1", "two words", "Kx"));
    EXPECT_THAT(tokensOf({" \n", 2}), IsEmpty());

    scramble(bytes, {1, 2});
    // The first four bytes EF, BB, BF and 31 have been XORed with FF, 01, 02 and FF.
    EXPECT_EQ(bytes.substr(0, 4), "\x10\xBA\xBD\xCE");
    roots.add("table.txt", bytes);
    // These settings have to equal the masks given to scramble above, and must be in place before
    // the reader opens the file.
    Configuration::getInstance().set("tables.firstMask", "1");
    Configuration::getInstance().set("tables.secondMask", "2");
    EXPECT_THAT(tokensOf(ZTextReader("table.txt")), ElementsAre("1", "two words", "Kx"));
}

// Features take six tokens each, from 20, 26 and 32 on. Of the suffixes on a skill, _1 gives
// "Entry: " and _0 gives "Death: ".
TEST_F(TablesTest, CardColumnsSkillsAndFeatures) {
    writeTable("card_basic", numbered(38, {{6, "0.29e1"},
                                           {16, "1203_1"},
                                           {17, "1203_0"},
                                           {18, "1203"},
                                           {19, "0"},
                                           {22, "41;;3"},
                                           {23, "1001;5"},
                                           {25, "7_1"},
                                           {26, "0"},
                                           {35, "1002;10,9101;2"},
                                           {37, "77_1"}}) +
                                 numbered(38, {{0, "1"}, {35, "1002;10"}}));
    ASSERT_EQ(ZCard::load(), 2);
    const ZCard& card = ZCard::cards[0];
    EXPECT_THAT(
        (std::vector{card.stars, card.race, card.maxLevel, card.attack, card.attackPerLevel, card.hp, card.hpPerLevel,
                     card.waitRounds, card.leadership, card.awakenedLeadership, card.splitValue}),
        ElementsAre(4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    // The type was written as 0.29e1, that is 2.9, so a number in exponent form must be read in
    // full and not cut at the point.
    EXPECT_EQ(card.type, CardType::Fruit);
    using testing::FieldsAre;
    EXPECT_THAT(card.skills, ElementsAre(FieldsAre(1203, "Entry: "), FieldsAre(1203, "Death: "), FieldsAre(1203, ""),
                                         FieldsAre(0, "")));
    const auto none = FieldsAre(0, 0);
    // "41;;3" still yields item 41 and count 3, the empty part being skipped. The suffix of "7_1"
    // leaves no prefix here, whereas "77_1" on the third feature gives "Entry: ".
    EXPECT_THAT(card.features[0],
                FieldsAre("20", "21", ItemCount{41, 3}, ElementsAre(FieldsAre(1001, 5), none), 24, 7, ""));
    EXPECT_THAT(card.features[1], FieldsAre("0", "27", ItemCount{}, ElementsAre(none, none), 30, 31, ""));
    // A feature whose name token is "0" does not exist, even though its other columns are filled.
    EXPECT_FALSE(card.features[1].exists());
    EXPECT_THAT(card.features[2], FieldsAre("32", "33", ItemCount{},
                                            ElementsAre(FieldsAre(1002, 10), FieldsAre(9101, 2)), 36, 77, "Entry: "));
    // The third feature needs both pairs: a lone "1002;10" fills neither material, while the lone
    // "1001;5" of the first feature above fills one.
    EXPECT_THAT(ZCard::cards[1].features[2].materials, ElementsAre(none, none));
}

TEST_F(TablesTest, SparseRecordsTakeTheirOwnTokens) {
    // Both records have id 0, so they become levels 0 and 1 of one magic in the order in which
    // they stand.
    writeTable("fabao_base", numbered(15) + numbered(15, {{12, "99"}}));
    writeTable("skill", numbered(30));
    writeTable("BUFF", numbered(15));
    writeTable("monster", numbered(43, {{0, "11"}}));
    writeTable("guanka_base", numbered(24, {{7, "3;30"}}) + numbered(24, {{0, "1"}, {11, "404"}}));
    writeTable("fuben", numbered(33, {{0, "2"}}));
    writeTable("dalundou", numbered(8, {{1, "3-250"}}) + numbered(8, {{0, "1"}}));
    loadConfig();

    const ZMagic& magic = ZMagic::magics[0][0];
    EXPECT_THAT((std::vector{magic.stars, magic.race, magic.maxLevel, magic.skill, magic.fireTimes}),
                ElementsAre(5, 6, 8, 12, 13));
    EXPECT_EQ(ZMagic::magics[0][1].skill, 99);
    using testing::FieldsAre;
    EXPECT_THAT(ZSkill::skills[0],
                FieldsAre(0, "1", "2", "3", 12, 13, "10", "11", ElementsAre("20", "29"), ElementsAre("19", "28")));
    EXPECT_THAT(ZBuff::buffs[0], FieldsAre(0, "1", "2", "3", 10, "11", "12", "13", "14"));
    // The ten cards are every third token from 5 on: 5, 8 and so forth up to 5 + 9 * 3 = 32.
    EXPECT_THAT(ZMonster::monsters[11].cards, ElementsAre(5, 8, 11, 14, 17, 20, 23, 26, 29, 32));
    EXPECT_THAT(ZLevel::levels[0], FieldsAre(0, "1", "2", 1, "4", "5", 6, 2, 30, 9, 10, 11, 14, 23));
    // The plain 7 in this record is no pair, so the two fields that "3;30" filled with 2 and 30
    // are both 0.
    EXPECT_THAT(ZLevel::levels[1], FieldsAre(1, "1", "2", 3, "4", "5", 6, 0, 0, 9, 10, 404, 14, 23));
    // The key packs three numbers: 2 * 4096 + 5 * 256 + 10 = 9482. Keys stay distinct only while
    // the third is below 256 and the second below 16. Given the first number alone, dungeonById
    // still finds the row.
    EXPECT_EQ(ZDungeon::dungeonById(2), ZDungeon::dungeons.find(2 * 4096 + 5 * 256 + 10));
    ASSERT_NE(ZDungeon::dungeonById(2, 5, 10), nullptr);
    EXPECT_EQ(ZDungeon::dungeonById(3), nullptr);
    // The pair is split at a dash here, not at a semicolon. A plain "1" is an item with count 0.
    EXPECT_EQ(ZPvp::pvps[0].cost, (ItemCount{3, 250}));
    EXPECT_EQ(ZPvp::pvps[1].cost, (ItemCount{1, 0}));
}

TEST_F(TablesTest, DerivedRewards) {
    writeTable("achievement",
               "1 0 a b 0 0 0 50 20 0 5 6002;2 1  2 0 a b 0 0 0 50 0 9 0 7 1  3 0 a b 0 0 0 50 20 0 0 6003_4 1");
    writeTable("invite", "1 a 1 0 30 0  2 a 3 0 30 2;100");
    writeTable("compound", "1 45 1 9 45;3 0 1;2;3 4;5");
    loadConfig();
    // Several amounts may be filled, but one wins. Record 1 has 50, 20 and 5 and takes the 5 as
    // kind 3; record 3 has 50 and 20 and takes the 20 as kind 1; record 2 has only the 50, as kind
    // 2, and its 9 is passed over.
    EXPECT_EQ(ZAchieve::achieves[1].money, (ItemCount{3, 5}));
    EXPECT_EQ(ZAchieve::achieves[1].item, (ItemCount{6002, 2}));
    EXPECT_EQ(ZAchieve::achieves[2].money, (ItemCount{2, 50}));
    // The 7 in the item column is no pair, so there is no item. Both "6002;2" and "6003_4" are
    // accepted as pairs.
    EXPECT_EQ(ZAchieve::achieves[2].item, ItemCount{});
    EXPECT_EQ(ZAchieve::achievelist[2].money, (ItemCount{1, 20}));
    EXPECT_EQ(ZAchieve::achievelist[2].item, (ItemCount{6003, 4}));
    EXPECT_EQ(ZFriendRewardConfig::rewardList[0].reward, (ItemCount{3, 30}));
    // The pair "2;100" in the last column takes precedence over the 30, which counts only where
    // that column is 0, as in the first record.
    EXPECT_EQ(ZFriendRewardConfig::rewardList[1].reward, (ItemCount{2, 100}));
    // "0" and the three-part "1;2;3" leave empty places rather than being dropped, so 4;5 keeps
    // its position as the fourth material.
    EXPECT_THAT(ZCompse::compses[0].materials,
                ElementsAre(ItemCount{45, 3}, ItemCount{}, ItemCount{}, ItemCount{4, 5}));
    EXPECT_EQ(ZBuilding::buildings[110].idleAnimation, "guild_qizhi_a0");
}

TEST_F(TablesTest, VipTextListsWhatGrowsAndNeverTrustsItsFormat) {
    const std::string rest = " 0 0 0 0 0 0 0 0 0 0 0  0 0 0 0\n";
    writeTable("VIP_base", "1 10 1 0 0" + rest + "2 20 2 5 0" + rest + "3 30 2 5 7" + rest);
    const std::string longText(5000, 'x');
    writeTable("VIP_other", "1 a%d 0  2 b%d 0  3 %n%s" + longText + " 0");
    ASSERT_EQ(ZVipConfig::load(), 3);
    EXPECT_EQ(ZVipConfig::getVipFunDesc(1), "1.a1");
    // From level 1 to 2 the first column grows from 1 to 2 and the second from 0 to 5, so both are
    // listed with their new values.
    EXPECT_EQ(ZVipConfig::getVipFunDesc(2), "1.a2\n2.b5");
    // Only the third column grows, from 0 to 7, and its line is numbered 1 because numbering
    // counts listed lines. The %n and %s come out as plain text: the description must not be
    // handed to a printf-style function as its format. The 5000 letters rule out a small fixed
    // buffer.
    EXPECT_EQ(ZVipConfig::getVipFunDesc(3), "1.%n%s" + longText);
    for (const int level : {0, 4}) {
        EXPECT_EQ(ZVipConfig::getConfig(level), nullptr);
        EXPECT_EQ(ZVipConfig::getVipFunDesc(level), "");
    }
}

TEST_F(TablesTest, ADamagedFileCostsOnlyItsOwnTable) {
    // Sizes are taken before the reload, to show that tables whose files are intact come back
    // whole.
    const int stages = ZLevel::levels.size();
    const int floors = ZHeaven::heavensList[2].size();
    std::filesystem::remove(FileUtils::getPackagePath() + "config/monster.txt");
    writeTable("tips", "");
    // One complete record with a very long name, then one that breaks off after two tokens and
    // must not be added.
    writeTable("zilei", "1 " + std::string(100'000, 'x') + " 0 0  2 cut");
    writeTable("card_other", "2147483647 99999999999 5 1 1 1 1 1 1 1");
    const test::LogCapture log;
    loadConfig();

    EXPECT_EQ(log.lines(Severity::Mistake).size(), 2);
    EXPECT_TRUE(ZMonster::monsters.empty());
    EXPECT_EQ(ZTips::roll(), "");
    EXPECT_EQ(ZGhost::ghosts.size(), 1);
    EXPECT_EQ(ZGhost::ghosts[1].name.size(), 100'000);
    EXPECT_EQ(ZLevel::levels.size(), stages);
    EXPECT_EQ(ZHeaven::heavensList[2].size(), floors);
}

TEST_F(TablesTest, AbsentRowsReadAsEmptyAndAreNotInserted) {
    const int magics = ZMagic::magics.size();
    // Unlike std::map, operator[] here adds nothing for an absent key, as the unchanged size below
    // confirms. Callers can read a missing row without a check and get empty fields.
    EXPECT_EQ(ZMagic::magics[1][3].name, "");
    EXPECT_EQ(ZMagic::magics.find(9101, -1), nullptr);
    EXPECT_EQ(ZMagic::magics.find(9101, 5), nullptr);
    EXPECT_EQ(ZMagic::magics.size(), magics);
    EXPECT_EQ(ZHeaven::heavensList[77].back().enemyCount, 0);
    EXPECT_FALSE(ZFcMember::memberById(99).mayKick);
    // A level above the table gives the last row, 120, whereas a negative one gives an empty row.
    EXPECT_EQ(ZHero::forLevel(500).level, 120);
    EXPECT_EQ(ZHero::forLevel(-1).hp, 0);
}

TEST_F(TablesTest, OwnedObjectsSurviveAReloadThatChangesOrDropsTheirRows) {
    ZUserBag bag;
    bag.updateCardList(json(R"("1,1001,0,0,0,2,1002,0,0,0")"));
    bag.updateMagicList(json(R"("3,9101,4,0")"));
    // The new table keeps only card 1001, under a new name, and so drops 1002. Magic 9101 shrinks
    // to a single row, leaving none for the owned one's level 4.
    writeTable("card_basic", numbered(38, {{0, "1001"}, {2, "Renamed"}}));
    writeTable("fabao_base", numbered(15, {{0, "9101"}}));
    loadConfig();
    // The second reload checks that a record whose row is gone lasts longer than one replacement
    // of the tables.
    loadConfig();

    EXPECT_EQ(bag.cardByUId(1)->record().name, "Renamed");
    // An owned object whose row has gone keeps the last record it had, while card 1 above follows
    // its changed row.
    EXPECT_EQ(bag.cardByUId(2)->record().name, "Hill Boar");
    EXPECT_FALSE(ZCard::cards.contains(1002));
    EXPECT_EQ(bag.magicByUId(3)->record().name, "Stone Idol");
    EXPECT_EQ(ZMagic::magics[9101].size(), 1);
}

TEST(Mall, ParsesPacksAndMarksPurchases) {
    ZCommodity::parseShopInfo(json(R"({"HasBuy": [0, 2], "MallInfo": [
        {"ID": 1, "Type": 10, "FirstDropID": 2, "ActDesc": "1;2"},
        {"ID": 2, "Type": 11, "ActDesc": "1001;1,2;50,3,4;4", "Gift": [3, 9]},
        {"ID": 3, "Type": 12}]})"));
    // Without MallInfo the items stay as they are, and the mark that item 1 already has is not
    // taken away.
    ZCommodity::parseShopInfo(json(R"({"HasBuy": [3]})"));
    const Ref<ZCommodity> single = ZCommodity::getCommodityById(1);
    const Ref<ZCommodity> pack = ZCommodity::getCommodityById(2);
    EXPECT_THAT(ZCommodity::getMainItem(), ElementsAre(single));
    EXPECT_EQ(ZCommodity::getNewbieItem().size(), 2);
    EXPECT_THAT(single->packContents, IsEmpty());
    // The lone 3 is no pair, and neither it nor the 4;4 behind it adds anything. The "1;2" of the
    // type 10 item is not read as contents at all.
    EXPECT_THAT(pack->packContents, ElementsAre(ItemCount{1001, 1}, ItemCount{2, 50}));
    EXPECT_THAT(pack->gift, ElementsAre(3, 9));
    // HasBuy is matched against FirstDropID: the 2 marks item 1, not the item whose ID is 2. A
    // missing FirstDropID is not matched by the 0 either.
    EXPECT_TRUE(single->hasBuy);
    EXPECT_FALSE(pack->hasBuy);
    // setHasBuy goes by ID instead, so this marks the pack; an unknown ID such as 404 changes
    // nothing.
    ZCommodity::setHasBuy(2);
    ZCommodity::setHasBuy(404);
    EXPECT_TRUE(pack->hasBuy);
}

TEST(CheckIn, TakesOnlyWholeTriples) {
    ZCheckInConfig::updateConfig(json(R"({"Daily": [1, 2, 30, 2, 1001, 1]})"));
    // Seven numbers are no multiple of three, so the whole update is refused and the two entries
    // from before remain. An empty value leaves them as well.
    ZCheckInConfig::updateConfig(json(R"({"Daily": [1, 2, 3, 4, 5, 6, 7]})"));
    ZCheckInConfig::updateConfig({});
    ASSERT_EQ(ZCheckInConfig::checkinList.size(), 2);
    EXPECT_EQ(json(ZCheckInConfig::getJsonData())["Config"].at(1)["ID"].asInt(), 1001);
}

} // namespace
} // namespace game
