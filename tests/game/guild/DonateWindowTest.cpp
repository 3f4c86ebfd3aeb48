/// Donations to a technology, over a live hub that reads the guild's replies first.
#include "game/guild/donate/ZFactionDonateWindow.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/render/ProgressTimer.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class DonateWindow : public test::PlayTest {
protected:
    explicit DonateWindow(const std::string& flags = {}) { play(flags + "include guild/hub.steps"); }

    /// The hall's technology unless told another.
    void open(int techId = 101) {
        Ref<ZFactionDonateWindow> window = ZFactionDonateWindow::create();
        _tFcTechInfo tech;
        tech.id = techId;
        window->setTechInfo(&tech);
        window->presentRootLayer(Fade::Yes);
        play("until ZFactionDonateWindow");
    }

    float bar() { return find<ProgressTimer>("m_pTechExpLine").getPercentage(); }
    static int rootChildren() { return ZWindow::current()->getLayoutRoot()->getChildCount(); }
};

TEST_F(DonateWindow, ShowsTheTechnologyAndRefusesWhatItMayNotDo) {
    open();
    play(R"(expect text m_pTitle "Guild Hall"
            expect text m_pTechLevel "Guild Hall Lv3"
            expect text m_pTechExp 2400/4000
            expect text m_pTechCurFunc "Room for 26 members"
            expect text m_pTechNextFunc "Room for 28 members"
            expect text m_pTechLvupNeed None
            expect text m_pFcMaterial 3400/10000
            expect text m_pMyPoint 1250
            expect text m_pDonateTable[0]/m_pTitle "Donate 10000"
            expect text m_pDonateTable[1]/m_pFunc#2 +400
            expect text m_pDonateTable[2]/m_pRemain "Today 2/2"
            wait 0.5
            shot donate.png
            tap m_pDonateTable[2]/m_pDonateBtn#0
            expect text m_pLabelMessage "You have made all of today's donations of this kind."
            expect unsent 2914
            tap onOkClick)");
    EXPECT_FLOAT_EQ(bar(), 60);
}

TEST_F(DonateWindow, ADonationCountsUpFliesItsGainsAndRedraws) {
    open();
    const int children = rootChildren();
    play(R"(tap m_pDonateTable[1]/m_pDonateBtn#1
            expect sent 2914 exactly {"TechID": 101, "DID": 2, "IsFast": 1}
            wait 0.2
            shot donate-flying.png)");
    EXPECT_EQ(rootChildren(), children + 2); // the points and the material
    play(R"(wait 0.6
            expect text m_pTechExp 3200/4000
            expect text m_pFcMaterial 3520/10000
            expect text m_pMyPoint 1310
            expect text m_pDonateTable[1]/m_pRemain "Today 2/3")");
    EXPECT_FLOAT_EQ(bar(), 80);
    EXPECT_EQ(rootChildren(), children);

    // A level gained: the count runs to the old need, then on from 0; the bar fills and starts again.
    play(R"(reply 2914 {"$include": "shared/guild-donated", "ClanTech": [{"ID": 101, "Exp": 500, "Lv": 4}]}
            tap m_pDonateTable[0]/m_pDonateBtn#0
            expect sent 2914 exactly {"TechID": 101, "DID": 1, "IsFast": 0}
            wait 0.1)");
    EXPECT_GT(bar(), 70);
    play("wait 0.6\nexpect text m_pTechExp 500/5000\nexpect text m_pTechLevel \"Guild Hall Lv4\"");
    EXPECT_FLOAT_EQ(bar(), 10);

    // Nothing left to fill of the old level and nothing yet of the new: no share to divide.
    play(R"(reply 2914 {"$include": "shared/guild-donated", "ClanTech": [{"ID": 101, "Exp": 0, "Lv": 5}]}
            reply 2935 {"$include": "shared/guild-donated", "ClanTech": [{"ID": 101, "Exp": 5000, "Lv": 4}]}
            push 301 {"UserInfo": {"CLC": 1}}
            expect sent 2935
            tap m_pDonateTable[0]/m_pDonateBtn#0
            expect sent 2914
            wait 0.7
            expect text m_pTechExp 0/6000)");
    EXPECT_FLOAT_EQ(bar(), 0);

    // More experience than the old level needed: the count still ends within its half second.
    play(R"(reply 2914 {"$include": "shared/guild-donated", "ClanTech": [{"ID": 101, "Exp": 500, "Lv": 4}]}
            reply 2935 {"$include": "shared/guild-donated", "ClanTech": [{"ID": 101, "Exp": 4500, "Lv": 3}]}
            push 301 {"UserInfo": {"CLC": 1}}
            expect sent 2935
            tap m_pDonateTable[0]/m_pDonateBtn#0
            expect sent 2914
            wait 0.7
            expect text m_pTechExp 500/5000)");
    EXPECT_FLOAT_EQ(bar(), 10);
}

TEST_F(DonateWindow, KeepsToItsTechnologyAndItsRowsWhenARefillReordersThem) {
    // A kind of donation that has no row of its own among the three.
    ZFactionHelper::ParseKeyDonateInfo(test::json(R"([{"DID": 7, "MNum": 5, "MaxNum": 3}])"));
    open();
    // The technologies come in another order and number, and the player has one kind of donation left.
    play(R"(reply 2935 {"$include": "shared/guild",
                        "ClanTech": [{"ID": 201}, {"ID": 114, "Lv": 2}, {"ID": 104, "Lv": 1}, {"ID": 131},
                                     {"ID": 121}, {"ID": 101, "Exp": 900, "Lv": 3}],
                        "MyClanInfo": {"$include": "shared/guild#MyClanInfo", "DonateList": [{"DID": 7, "Num": 1}]}}
            push 301 {"UserInfo": {"CLC": 1}}
            expect sent 2935
            expect text m_pTechLevel "Guild Hall Lv3"
            expect text m_pTechExp 900/4000
            expect text m_pDonateTable[0]/m_pRemain "Today 1/3"
            expect hidden m_pDonateTable[1]/m_pContent
            expect hidden m_pDonateTable[2]/m_pContent)");

    // A donation without a row of its number flies nothing, and the window still redraws.
    const int children = rootChildren();
    play(
        R"(reply 2914 {"$include": "shared/guild-donated", "ClanTech": [{"ID": 101, "Exp": 1000, "Lv": 3}],
                       "MyClanInfo": {"$include": "shared/guild#MyClanInfo", "DonateList": []}}
            tap m_pDonateTable[0]/m_pDonateBtn#0
            expect sent 2914 exactly {"TechID": 101, "DID": 7, "IsFast": 0}
            wait 0.7
            expect text m_pTechExp 1000/4000
            expect hidden m_pDonateTable[0]/m_pContent)");
    EXPECT_EQ(rootChildren(), children);
}

TEST_F(DonateWindow, ATechnologyThatTheGuildLacksShowsAndSendsNothing) {
    open(105);
    play(R"(expect text m_pTechExp ""
            expect text m_pTechLevel ""
            tap m_pDonateTable[1]/m_pDonateBtn#0
            expect unsent 2914)");
}

TEST_F(DonateWindow, TheTreasureBowlFillsRatherThanRises) {
    open(201);
    play(R"(expect text m_pTechLevel "Treasure Bowl filling"
            expect hidden m_pHideNode
            expect text m_pTechCurText "To open"
            expect text m_pTechCurFunc "Needs Guild Hall Lv2"
            expect text m_pTechExp 1200/5000
            shot donate-bowl.png)");
}

class WideDonateWindow : public DonateWindow {
protected:
    WideDonateWindow() : DonateWindow("flags --size 1136x640\n") {}
};

TEST_F(WideDonateWindow, FitsAWideScreen) {
    open();
    play("wait 0.5\nshot wide-donate.png");
}

} // namespace
} // namespace game
