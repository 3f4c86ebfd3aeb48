/*
 * Checks what a material is worth in experience and coins, and how experience turns into levels
 * for cards, magics and symbols. The first test looks objects up by uid in the shared bag, the
 * second works on copies that take their starting values from another object.
 */
#include "game/battle/strengthen/ZStrongSelectSecond.h"
#include "game/battle/symbols/ZUserSymbol.h"
#include "tests/support/SampleTables.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

class MaterialRules : public testing::Test {
protected:
    test::SampleTables m_tables;
    ZUserBag& m_bag = *ZUserBag::getInstance();
};

TEST_F(MaterialRules, WhatAMaterialGivesAndSellsFor) {
    struct Case {
        const char* what;
        bool isMagic;
        const char* owned;
        int exp;
        int coins;
    };
    // Card 1002 at level 2 with 30 over has gathered 100 + 200 + 30 = 330. Four fifths of that is
    // 264, and the remaining 160 of the 424 does not depend on what was gathered.
    const Case cases[] = {
        {"a fresh card", false, "7,1001,0,0,0", 40, 100},
        {"four fifths of what was gathered", false, "7,1002,2,30,0", 424, 360},
        {"fruit has rows of its own", false, "7,6001,0,0,0", 1600, 200},
        {"above the maximum level counts as at it", false, "7,1001,12,1,0", 7040, 500},
        {"a magic, rounded down", true, "7,9307,2,51", 1210, 1200},
        {"not in the bag", false, "8,1001,0,0,0", 0, 0},
    };
    for (const Case& c : cases) {
        const DataView owned = test::json(std::string("\"") + c.owned + "\"");
        // An update replaces the whole list. The last row relies on this, because uid 7 from the
        // earlier card rows must be gone.
        c.isMagic ? m_bag.updateMagicList(owned) : m_bag.updateCardList(owned);
        EXPECT_EQ(ZStrongSelectSecond::getExpFromObj(7, c.isMagic), c.exp) << c.what;
        EXPECT_EQ(ZStrongSelectSecond::getMoneyFromObj(7, c.isMagic), c.coins) << c.what;
    }
}

TEST_F(MaterialRules, ExperienceIsAddedLevelByLevel) {
    m_bag.updateSymbolMap(test::json(R"([{"ID": 131, "Level": 3, "Exp": 60}])"));
    const ZUserCardObject card(1002, 0);   // needs 100, 200, 400...
    const ZUserMagicObject magic(9101, 3); // needs 400 for its last level
    const ZUserSymbol symbol(131);         // needs 500, 600, 700...

    // The object is taken by value and the source is const, so each call starts afresh from the
    // same level.
    const auto raised = [](auto object, const ZUserObject& from, int exp) {
        object.setUserObject(&from);
        ZStrongSelectSecond::addExpToObj(object, exp);
        return fmt::format("Lv{} +{} {:.0f}%", object.getLevel(), object.getExp(), object.getExpPercentage());
    };
    EXPECT_EQ(raised(ZUserCard(), card, 0), "Lv0 +0 0%");
    EXPECT_EQ(raised(ZUserCard(), card, 99), "Lv0 +99 99%");
    EXPECT_EQ(raised(ZUserCard(), card, 100), "Lv1 +0 0%");
    // 400 pays for 100 and 200, and the 100 left is a quarter of the next 400.
    EXPECT_EQ(raised(ZUserCard(), card, 400), "Lv2 +100 25%");
    EXPECT_EQ(raised(ZUserCard(), card, INT_MAX), "Lv10 +0 100%");
    // The last level takes 400 and the surplus 50 is dropped; at the maximum the bar reads 100%.
    EXPECT_EQ(raised(ZUserMagic(), magic, 450), "Lv4 +0 100%");
    // 60 + 1600 pays for 500 and 600, and 560 of the next 700 is 80%.
    EXPECT_EQ(raised(ZUserSymbol(111), symbol, 1600), "Lv5 +560 80%");
    // The symbol already holds 60, so a plain int sum with INT_MAX would overflow.
    EXPECT_EQ(raised(ZUserSymbol(111), symbol, INT_MAX), "Lv50 +0 100%");
}

} // namespace
} // namespace game
