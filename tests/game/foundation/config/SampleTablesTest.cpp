/// The sample's tables agree with each other: whatever one of them names, another has.
#include "tests/support/SampleTables.h"

#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// Members are constructed in the order of declaration, so m_log is already capturing while
// m_tables sets up the tables. Swapping the two would let load errors go by unnoticed. Every test
// gets a fresh pair.
class SampleTablesTest : public testing::Test {
protected:
    // Id 0 means that a column names no item. Any other id needs both a name and an icon, which
    // covers currencies as well as props, cards and magics.
    static void expectItem(int id) {
        if (id != 0) {
            EXPECT_NE(ZGameConfig::getItemName(id), "") << id;
            EXPECT_FALSE(isNone(ZGameConfig::getItemIcon(id))) << id;
        }
    }
    // Id 0 stands for no skill and passes; other ids must be keys of the skill table.
    static void expectSkill(int id) { EXPECT_TRUE(id == 0 || ZSkill::skills.contains(id)) << id; }

    test::LogCapture m_log;
    test::SampleTables m_tables;
};

// Takes a value from a late row or column of many tables, where a slip in the number of tokens
// read per record would show.
TEST_F(SampleTablesTest, EveryTableLoadsInStep) {
    EXPECT_THAT(m_log.lines(Severity::Error), testing::IsEmpty());
    // A wrong number of tokens to a record would shift the last row of a table.
    EXPECT_EQ(ZHero::heros[120].cardSlots, 10);
    EXPECT_EQ(ZCard::cards[6002].name, "Jade Peach");
    EXPECT_EQ(ZMagic::magics[9501][4].flightAnimation, "fb_fire");
    EXPECT_EQ(ZBuff::buffs[6].endAnimation, "curse_a");
    EXPECT_EQ(ZSymbol::symbols[142][50].bonus, 150);
    EXPECT_EQ(ZSymbol::symbols[142][0].maxLevel, 50);
    EXPECT_EQ(ZTemple::temples[5].price, 15000);
    EXPECT_EQ(ZHeaven::heavensList[4].back().enemyCount, 36);
    EXPECT_EQ(ZPvp::pvps[2].deckLeadership, 100);
    EXPECT_EQ(ZUpgrade::grades[5].pointsNeeded, 15000);
    EXPECT_EQ(ZPvpExchange::exchangeList.back().pointsCost, 9000);
    // Compares addresses: the lookup has to return the element of the list itself, not a copy with
    // equal values.
    EXPECT_EQ(ZPvpExchange::getItemByID(9), &ZPvpExchange::exchangeList.back());
    EXPECT_EQ(ZUgExchange::exchanges[9][0].minLayer, 5);
    EXPECT_EQ(ZFragExchange::exchangeList.back().needed, 50);
    EXPECT_EQ(ZNewbie::newbies[402][5].chat, "Your journey begins...");
    EXPECT_EQ(ZAchieve::achieves[5001].name, "Sawasdee สวัสดี");
    EXPECT_EQ(ZVipConfig::vipmap[ZVipConfig::maxVipLevel].giftCoins, 100000);
    // Holds whichever tip comes back, so the test does not depend on one text.
    EXPECT_THAT(ZTips::roll(), testing::EndsWith("."));
    EXPECT_NE(ZDungeon::dungeonById(2, 2, 3), nullptr);
    EXPECT_EQ(ZGhost::ghosts[4].name, "Nang Tani");
    EXPECT_TRUE(ZFcMember::memberById(8).mayKick);
    EXPECT_EQ(ZFcCave::caves[3][2].teamSize, 3);
    EXPECT_EQ(ZFcCaveEvent::events[4].icon, "cave_event_4.png");
    EXPECT_EQ(ZFcTech::techById(114, 10).fortuneDraws, 11);
    EXPECT_EQ(ZFcPvp::pvps[3].deckLevel, 60);
    EXPECT_EQ(ZFcIcon::icons[10].picture, "guild_icon_10.png");
    EXPECT_EQ(ZFcBuilding::buildings[2].requiredLevel, 2);
    EXPECT_EQ(ZWpBuff::wpbuff[8].percent, 15);
    EXPECT_EQ(ZWpReward::rewards.back().count, 50);
    EXPECT_EQ(ZCompse::compsesBytId(44).size(), 3);
    EXPECT_EQ(ZCompse::compsesBytId(45).size(), 2);
}

TEST_F(SampleTablesTest, CardsAndMagicsHaveTheirSkillsMaterialsAndStrengthening) {
    for (const auto& [id, card] : ZCard::cards) {
        for (const CardSkill& skill : card.skills) {
            expectSkill(skill.id);
        }
        for (const CardFeature& feature : card.features) {
            expectItem(feature.bead.id);
            expectItem(feature.materials[0].id);
            expectItem(feature.materials[1].id);
        }
        // The effect of the third feature is checked as a skill id; those of the first two are
        // not.
        expectSkill(card.features[2].effect);
        // The range includes maxLevel, so a strengthening price is needed for level 0, for the
        // last level and for all between.
        for (int level = 0; level <= card.maxLevel; ++level) {
            EXPECT_GT(ZStrong::forCard(card, level).price, 0) << id;
        }
    }
    for (const auto& [id, levels] : ZMagic::magics) {
        // The rows of a magic are its levels from 0 to maxLevel, hence one row more than maxLevel.
        // The index in the loop below is therefore the level itself.
        EXPECT_EQ(levels.size(), levels.front().maxLevel + 1) << id;
        for (int level = 0; level < levels.size(); ++level) {
            expectSkill(levels[level].skill);
            // A linked skill is followed one step only. Zero again means that there is none.
            expectSkill(ZSkill::skills[levels[level].skill].linkedSkill);
            EXPECT_GT(ZStrong::forMagic(levels[level], level).price, 0) << id;
        }
    }
}

TEST_F(SampleTablesTest, StagesEnemiesAndRewardsExist) {
    for (const auto& [id, stage] : ZLevel::levels) {
        EXPECT_TRUE(ZCard::cards.contains(stage.head)) << id;
        // Prerequisite 0 marks a stage that needs no other; otherwise the stage named must exist.
        EXPECT_TRUE(stage.prerequisite == 0 || ZLevel::levels.contains(stage.prerequisite)) << id;
        expectItem(stage.rewardItem);
    }
    for (const auto& [id, monster] : ZMonster::monsters) {
        std::for_each(monster.cards.begin(), monster.cards.end(), expectItem);
    }
    for (const auto& [layer, robots] : ZChallenge::challenges) {
        // The layer of a challenge is also the key of its row in the grades, so both tables have
        // to use the same layer numbers.
        expectItem(ZUpgrade::grades[layer].reward);
        for (const ZChallenge& robot : robots) {
            // The message gives the monster's id instead of the layer, as that is the row to look
            // for.
            EXPECT_TRUE(ZMonster::monsters.contains(robot.monster)) << robot.monster;
        }
    }
    for (const auto& [id, floor] : ZHeaven::heavens) {
        EXPECT_TRUE(ZLevel::levels.contains(floor.openingMap)) << id;
    }
    for (const ZPvpExchange& exchange : ZPvpExchange::exchangeList) {
        expectItem(exchange.item);
    }
    for (const ZVipConfig& vip : ZVipConfig::vipList) {
        expectItem(vip.giftItem.id);
    }
    for (const auto& [guide, steps] : ZNewbie::newbies) {
        for (const ZNewbie& step : steps) {
            // A reward may hold several pairs: "1;500,41;2" gives ids 1 and 41, and each is
            // checked on its own.
            for (const ItemCount reward : parseItemCounts(step.reward)) {
                expectItem(reward.id);
            }
        }
    }
}

TEST_F(SampleTablesTest, LevelsOpenOneSlotAtATimeAndAnnounceTheRightFunction) {
    // Starts at 2 because each level is compared with the one below it. A level may add no slot or
    // one slot of each kind; a loss or a jump of two fails.
    for (int level = 2; level <= ZHero::kMaxLevel; ++level) {
        const ZHero& hero = ZHero::forLevel(level);
        EXPECT_THAT(hero.cardSlots - ZHero::forLevel(level - 1).cardSlots, testing::AnyOf(0, 1));
        EXPECT_THAT(hero.magicSlots - ZHero::forLevel(level - 1).magicSlots, testing::AnyOf(0, 1));
        // A level that names a function must be the very level at which that building says it
        // unlocks. Zero means that the level announces nothing.
        EXPECT_TRUE(hero.unlockedFunction == 0 || ZBuilding::buildings[hero.unlockedFunction].unlockValue == level)
            << level;
    }
}

} // namespace
} // namespace game
