/*
 * Checks the panels that show a card, a magic or the places where a card drops. A plain test
 * covers how the rows of the skill table are derived; the others open a panel with show, wait for
 * it, read its nodes and leave it by a tap. What the panel reports on the way out is collected as
 * "id:tag" by the fixture. Guides and server replies are set up before the panel opens, since they
 * decide what it does then.
 */
#include "game/battle/cards/ZCardDropInfo.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "tests/game/battle/cards/CardTest.h"

namespace game {
namespace {

using Panels = test::CardTest;

TEST(SkillRows, FollowTheSlotsThatHoldASkillAndThenTheAwakeningSteps) {
    using enum SkillRow::Kind;
    struct Case {
        std::array<int, 4> skills;
        int steps;
        int level;
        std::vector<SkillRow> rows;
    };
    // Rows keep the number of their slot, so skills in slots 1 and 2 give {Skill, 1} and {Skill,
    // 2}; 0 and -1 both count as empty. Awakening steps appear at level 10 but not at 9 or 11, and
    // after a third step a spacer follows.
    const Case cases[] = {
        {{201, 0, 0, 0}, 0, 10, {{Skill, 0}}},
        {{0, 201, 202, 0}, 3, 9, {{Skill, 1}, {Skill, 2}}},
        {{201, 0, -1, 204}, 2, 10, {{Skill, 0}, {Skill, 3}, {Awakening, 0}, {Awakening, 1}}},
        {{0, 0, 0, 0}, 3, 10, {{Awakening, 0}, {Awakening, 1}, {Awakening, 2}, {Spacer, 0}}},
        {{201, 0, 0, 0}, 3, 11, {{Skill, 0}}},
    };
    for (const Case& given : cases) {
        ZCard record;
        for (std::size_t slot = 0; slot < given.skills.size(); ++slot) {
            record.skills[slot].id = given.skills[slot];
        }
        for (int step = 0; step < given.steps; ++step) {
            // A title is what makes a step count, so a record with steps = 2 yields the rows for
            // steps 0 and 1.
            record.features[step].title = "Step";
        }
        ZUserCardObject card;
        // The card points at the record, which is declared first and therefore outlives it.
        card.setKeyCard(&record);
        card.setLevel(given.level);
        // The loop variable refers into the array, so the difference of the addresses is the
        // number of the case.
        EXPECT_EQ(skillRowsOf(card), given.rows) << "case " << &given - cases;
    }
}

TEST_F(Panels, ASkillUnlocksAtTheLevelOfItsSlot) {
    // At level 5 the second skill is open and the third, which starts at level 10, is still locked
    // and says so in its name.
    ZCardDetailInfo::show(1004, 5);
    play(R"play(until ZCardDetailInfo
        expect text m_pInfoRace "Element: Earth"
        expect text m_pInfoLevel Lv5
        expect text m_pAttack 380
        expect picture m_pInfoRaceIcon fanmai_icon1_b.png
        expect rows m_pSkillTable 3
        expect text m_pSkillTable[1]/m_pName "Entry: Seal Grave"
        expect hidden m_pSkillTable[1]/m_pLock
        expect text m_pSkillTable[2]/m_pName "War Cry (from Lv10)"
        expect visible m_pSkillTable[2]/m_pLock)play");
    EXPECT_TRUE(find<ZRichSprite>("m_pSkillTable[2]/m_pIcon").isBlack());
}

TEST_F(Panels, AwakeningStepsNameTheirMaterials) {
    ZUserCard* awakened = card(1004, 10);
    // The first step is done and the second is next, so row 3 has no lock and row 4 has one.
    awakened->setFeature({1, 0, 0});
    ZCardDetailInfo::show(awakened);
    // The 7 rows are three skills, three steps and the spacer, which makes row 6 the one without a
    // name. The drag must scroll the table and not count as the tap that closes the panel.
    play(R"play(until ZCardDetailInfo
        expect rows m_pSkillTable 7
        expect text m_pSkillTable[3]/m_pName "Vigour (needs Lv0 Temple Monkey)"
        expect hidden m_pSkillTable[3]/m_pLock
        expect visible m_pSkillTable[4]/m_pLock
        drag m_pSkillTable 0 90
        expect ZCardDetailInfo
        scroll m_pSkillTable 6
        expect text m_pSkillTable[5]/m_pName "Mountain Heart (needs Lv10 Temple Monkey and Lv0 Stone Idol)"
        expect text m_pSkillTable[5]/m_pInfo "Thorns(Deals 60 damage to any card that attacks it.)"
        expect hidden m_pSkillTable[6]/m_pName
        shot card-awakening.png)play");
    // With y growing upwards, the description may reach at most 2 above the lower edge of the
    // name, so a long name that wraps must push it down.
    EXPECT_LE(find("m_pSkillTable[5]/m_pInfo").getWorldAnchor().y,
              find("m_pSkillTable[5]/m_pName").getWorldBox().origin.y + 2);
}

TEST_F(Panels, EveryWayOutIsReportedOnce) {
    // The button reports 2 for PutIn; back, the card, a row, the name and a bare spot all report
    // 0, which means closed without a choice.
    const std::pair<const char*, const char*> ways[] = {
        {"m_pBtnConfigCard", "1004:2"}, {"btn_back", "1004:0"},    {"ZCardDetailInfo/onCardClick", "1004:0"},
        {"m_pSkillTable[0]", "1004:0"}, {"m_pInfoName", "1004:0"}, {"330,30", "1004:0"},
    };
    for (const auto& [target, report] : ways) {
        ZCardDetailInfo::show(1004, 0, this, true, EDetailBtn::PutIn);
        play(fmt::format("until ZCardDetailInfo\ntap {}\nuntil ZWindow", target));
        // The list is compared as a whole, so a way out that reports twice fails as well. Reading
        // it also empties it for the next way.
        EXPECT_EQ(told(), Told{report}) << target;
    }
    ZMagicDetailInfo::show(9101, 0, this, true, EDetailBtn::TakeOut);
    play("until ZMagicDetailInfo\ntap m_pSkillName\nuntil ZWindow");
    EXPECT_EQ(told(), Told{"9101:0"});
}

TEST_F(Panels, TheEditorTakesThePanelsPlaceAndNothingIsReported) {
    ZCardDetailInfo::show(1004, 0, this, true, EDetailBtn::Configure);
    play("until ZCardDetailInfo\ntap \"Change cards\"\nuntil ZConfigCardWindow\ntap btn_back\nuntil ZWindow");
    ZMagicDetailInfo::show(9101, 0, this, true, EDetailBtn::Configure);
    play("until ZMagicDetailInfo\ntap \"Change magics\"\nuntil ZConfigMagicWindow\ntap btn_back\nuntil ZWindow");
    // Going on to the editor is not a choice about the card, so the delegate hears nothing, not
    // even the 0 of a plain close.
    EXPECT_EQ(told(), Told{});
}

TEST_F(Panels, OneCardIsShownAtATimeAndItsPicturesGoWithIt) {
    // No card, an unknown id and an unknown level must open nothing, so the plain window is still
    // in front after a second.
    ZCardDetailInfo::show(nullptr);
    ZCardDetailInfo::show(777, 0);
    ZMagicDetailInfo::show(9101, 99);
    ZCardDropInfo::show(777);
    play("wait 1\nexpect ZWindow");

    ZCardDetailInfo::show(1001, 0);
    // Asked for twice in a row, the panel must exist once: a single tap on back below has to lead
    // to ZWindow.
    ZCardDetailInfo::show(1002, 0);
    play("until ZCardDetailInfo\nexpect text m_pInfoName \"Temple Monkey\"");
    // A weak reference does not keep the texture alive; it turns empty when the last owner lets
    // go.
    const Weak<Texture> picture = find<ZRichSprite>("m_pIcon").getTexture();
    // Without this the final check could pass on a picture that was never loaded.
    ASSERT_TRUE(picture);
    play("tap btn_back\nuntil ZWindow\nwait 0.1");
    EXPECT_FALSE(picture);
}

TEST_F(Panels, GuidesLeaveTheSharedPanelFreeForItsNextUse) {
    ZNewbieGuide::reset();
    // Marks the guide as being at this step, so that opening the panel starts what follows it.
    ZNewbieGuide::log(104, 14);
    ZCardDetailInfo::show(1004, 0, this);
    play("until ZNewbieGuide\nwait 2\nshot card-guide.png");
    // The loop ends as soon as the guide does, and four taps are the limit, so a guide that hangs
    // fails the test instead of blocking it.
    for (int taps = 0; taps < 4 && ZNewbieGuide::isRuning(); ++taps) {
        play("tap 240,160\nwait 0.2");
    }
    play("until ZWindow");
    EXPECT_TRUE(ZNewbieGuide::isPass(104, 16));
    // A delegate was passed to show, but closing at the end of the guide is not reported to it.
    EXPECT_EQ(told(), Told{});

    ZNewbieGuide::log(213, 5);
    ZCardDetailInfo::show(1004, 0, this, true, EDetailBtn::PutIn);
    // The tap on back comes while the guide is running and must have no effect, otherwise the
    // report would be 1004:0 and not 1004:2.
    play("until ZNewbieGuide\nwait 1\ntap btn_back\ntap m_pBtnConfigCard\nuntil ZWindow\nwait 1");
    EXPECT_EQ(told(), Told{"1004:2"});
    EXPECT_FALSE(ZNewbieGuide::isRuning());
}

TEST_F(Panels, AMagicShowsTheSkillThatItsOwnStandsFor) {
    ZMagicDetailInfo::show(9307, 2);
    play(R"(until ZMagicDetailInfo
            expect text m_pSkillName "War Cry"
            expect text m_pFireTimes "Up to 4 times a battle"
            expect text m_pFireCondition "You have 3 or more cards in the lane"
            expect picture m_pIcon 9307_a.jpg
            expect hidden m_pBtnConfigMagic
            shot magic-detail.png)");
}

TEST_F(Panels, DropPlacesAreAskedForUntilTheyAreKnown) {
    // The first request is answered with a failure, which leads to the message box confirmed below
    // and a panel with one row.
    play(R"(reply 2013 {"ACTION_COM": 1})");
    ZCardDropInfo::show(3023);
    play(R"(until sent 2013 exactly {"CardID": 3023})");
    confirmBox();
    play("until ZCardDropInfo\nexpect rows m_pSkillTable 1\ntap btn_back\nuntil ZWindow");

    // The failure is not kept, so the first round asks again and gets four rows; the second shows
    // the same from memory without a request.
    for (const char* request : {"sent", "unsent"}) {
        ZCardDropInfo::show(3023);
        play(fmt::format(R"(until ZCardDropInfo
                            expect {} 2013
                            expect rows m_pSkillTable 4
                            expect visible m_pSkillTable[0]/"Where to find it"
                            shot card-drops.png
                            tap m_pSkillTable[3]/"Any card pack bought with gold"
                            until ZWindow)",
                         request));
    }

    // Forgets what was learned, so that the next show has to ask again.
    ZCardDropCenter::getInstance()->clear();
    play(R"(reply 2013 {"ACTION_COM": 0})");
    ZCardDropInfo::show(3023);
    play("until ZCardDropInfo\nexpect rows m_pSkillTable 1");
    // A successful answer without any places still counts as known, in contrast to the failed one
    // above.
    EXPECT_TRUE(ZCardDropCenter::getInstance()->getDropInfo(3023));
}

} // namespace
} // namespace game
