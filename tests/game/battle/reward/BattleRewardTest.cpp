/*
 * Drives the reward window through scripted taps, with the test class itself as the delegate that
 * counts how often the window reports its end. A win with rewards leads from the main page through
 * one page per kind of reward, while a defeat without any closes at the first tap.
 */
#include "game/battle/reward/ZBattleReward.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

class BattleReward : public test::GameTest, public ZBattleRewardDelegate {
protected:
    void open(const std::string& rewards, bool win, std::string_view passText = {}) {
        play("include common/login.steps");
        // Without rewards the window gets a default DataView, not an empty JSON object.
        present<ZBattleReward>(rewards.empty() ? DataView() : test::json(rewards), win, passText)->setDelegate(this);
    }

    void onBattleRewardEnd(ZBattleReward*) override { ++m_ends; }

    int m_ends = 0;
};

TEST_F(BattleReward, EachTapTurnsOnePageAndTapsDuringASlideAreIgnored) {
    // Coin is a string and EXP a number, and both must be read. The two 1001 entries share one
    // page as x2, Stone gets the last page as x50, and CPoint gets none because it is zero.
    open(R"({"Coin": "1200", "EXP": 85, "WinMeet": 1, "Stone": 50, "CPoint": 0,
             "Prop": [1001, 9101, 1001, 30051, 94011]})",
         true, "Win within 12 rounds");
    // This first tap does not leave the main page; the first reward page comes with the next one.
    play(R"(tap 240,160
            wait 1
            expect text m_pMain->coin x1200
            expect text m_pMain->exp x85
            expect text m_pMain->pass "Goal reached"
            shot reward-victory.png)");
    EXPECT_NEAR(find("m_pMain->reward#0").getPosition().x, find("m_pMain->reward#1").getPosition().x, 0.01);
    EXPECT_GT(find("m_pMain->reward#0").getPosition().y, find("m_pMain->reward#1").getPosition().y + 30);

    struct Page {
        const char* name;
        const char* check;
    };
    const Page pages[] = {
        {"1-star Temple Monkey x2", "picture m_pBranch->icon 1001_c.jpg"},
        {"1-star Stone Idol x1", "count m_pBranch->frag 0"},
        {"5-star Garuda fragment x1", "count m_pBranch->frag 1"},
        {"4-star Naga Gem x1", "count m_pBranch->frag 1"},
        {"x50", "count m_pBranch->stars 0"},
    };
    for (const Page& page : pages) {
        // The second tap falls into the slide. If it counted, a page would be skipped and the next
        // name would not match.
        play(std::string("tap 240,160\ntap 240,160\nwait 0.5\nexpect count m_pBranch->name 1\nexpect ") + page.check +
             "\nexpect contains m_pBranch->name \"" + page.name + "\"");
    }
    EXPECT_EQ(m_ends, 0);
    play("shot reward-prop.png\ntap 240,160\nuntil ZMainCityWindow");
    EXPECT_EQ(m_ends, 1);
}

TEST_F(BattleReward, WithoutRewardsOneTapClosesItAndFreesTheMessageBoxes) {
    open("", false);
    // The open window holds the message boxes back, and they must be free again once it has
    // closed.
    EXPECT_FALSE(ZMessageBox::isFree());
    play(R"(wait 1
            expect text m_pMain->title Defeat
            expect text m_pMain->coin x0
            expect hidden m_pMain->passNode
            forget
            tap 240,160
            until ZMainCityWindow
            expect sent commands/1018 {"Enable": 0})");
    EXPECT_EQ(m_ends, 1);
    EXPECT_TRUE(ZMessageBox::isFree());
}

} // namespace
} // namespace game
