/*
 * Runs the interface helpers inside a logged-in game and checks what they say, draw and leave
 * behind. The fixture logs in before its tests, and play() then moves the game on, answers
 * requests and reads the screen between direct calls. Several tests call a helper again on the
 * same target, because text, pictures or records left from the first call are what they look for.
 * The restore stack at the end needs no game and runs without the fixture.
 */
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

using test::json;
using testing::ElementsAre;

class UIHelper : public test::GameTest {
protected:
    void SetUp() override { logIn(); }
};

TEST_F(UIHelper, RewardsAndRanksArePutIntoWords) {
    // Amounts come out in a fixed order whatever the order of the keys, and zero or negative ones
    // are dropped, so the first case leaves only the coins, read from a string. The second line
    // with "And also" appears only when amounts and props occur together. The id 40000 adds
    // nothing to the sentence, and an empty list or a bare number gives an empty one.
    for (const auto& [reward, sentence] : {
             std::pair{R"({"Coin": "100", "Gold": "0", "Stone": -3})", "You got: Coins +100"},
             {R"({"EXP": 4, "Stone": 3, "Gold": 2, "Coin": 1})", "You got: Coins +1，Gold +2，Stones +3，EXP +4"},
             {R"({"Prop": [9101, 20041]})", "You got: the magic Stone Idol"},
             {R"({"Gold": 5, "Prop": [1005, 40000, 41]})",
              "You got: Gold +5\nAnd also: the card Erawan，the item Earth Bead"},
             {R"({"Prop": []})", ""},
             {"7", ""},
         }) {
        EXPECT_EQ(ZUIHelper::parseRewardInfo(json(reward)), sentence);
        EXPECT_EQ(ZUIHelper::lastResult().rewardSentence, sentence);
    }
    ZUIHelper::showReward({});
    EXPECT_EQ(confirmBox(), "");

    // The index counts from zero, so 2 is "3rd" and 99 is "100". With a limit of 100, index 100 is
    // the first to get the plus sign, and -1 stands for no rank.
    for (const auto& [index, rank] : {std::pair{-1, "--"}, {2, "3rd"}, {3, "4"}, {99, "100"}, {100, "100+"}}) {
        EXPECT_EQ(ZUIHelper::rank2str(index, 100), rank);
    }
}

TEST_F(UIHelper, OnlyRareOrStrengthenedMaterialIsAskedAbout) {
    // Uid, card, level, experience, features.
    ZUserBag::getInstance()->updateCardList(json(R"("1,1003,0,0,0,2,1004,0,0,0,3,1001,1,0,0,4,1001,0,5,0")"));
    // Card 1 goes along each time and asks nothing by itself, so the answer depends on the second
    // uid. Card 2 has no level or experience and is asked about for its kind alone, card 3 for its
    // level 1, card 4 for its experience 5. Uid 77 is not in the bag and counts as harmless.
    for (const auto& [uid, asks] : {std::pair{1, false}, {2, true}, {3, true}, {4, true}, {77, false}}) {
        bool proceeded = false;
        ZUIHelper::checkSeniorCard(
            std::array{1, uid}, &manager(), [&] { proceeded = true; }, "Sure?");
        // This must be read before confirmBox(), which also accepts the question: afterwards the
        // callback has run in both cases.
        EXPECT_EQ(proceeded, !asks) << uid;
        EXPECT_EQ(confirmBox(), asks ? "Sure?" : "") << uid;
        EXPECT_TRUE(proceeded) << uid;
    }
}

TEST_F(UIHelper, AnotherPlayersDeckKeepsNothingOfThePreviousOne) {
    const ZPlayer* other = ZUIHelper::showPlayerCardGroup(json(R"({"Hero": {"Name": "Anan", "Level": 9},
        "Card": [{"CID": 70, "CardID": 1001}], "Magic": [{"MID": 80, "MagicID": 9401, "Level": 2}]})"));
    // The reference is taken once and read again after the second deck arrives, so both calls must
    // fill the same player and bag.
    const ZUserBag& bag = *other->getBag();
    EXPECT_THAT(bag.getMagicsInCurrGroup(), ElementsAre(80));

    // Null in place of the magic list has to clear magic 80 from the first deck, not leave it
    // standing.
    play(R"(wait 1
            reply 1214 {"$include": "1214", "Magic": null})");
    ZUIHelper::showPlayerCardGroup(5, 2, 7);
    play(R"(until sent 1214 exactly {"UID": 5, "BattleType": 2, "OtherID": 7})");
    EXPECT_EQ(other->getName(), "Malee");
    EXPECT_THAT(bag.getCardsInCurrGroup(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(bag.cardByUId(1)->getUnlockedfeature(), 2);
    EXPECT_TRUE(bag.getAllMagicList().empty() && bag.getMagicsInCurrGroup().empty());
    // Uid 1 exists in both bags. The player's own must still hold card 2005 after the other deck
    // is loaded.
    EXPECT_EQ(ZUserBag::getInstance()->cardByUId(1)->record().id, 2005);
}

TEST_F(UIHelper, TheDeckButtonFollowsThePlayerAndGlowsOnce) {
    struct Screen : ZLayerWithConfigButton {
        Screen() {
            m_pBtnCardGroup = create<Button>();
            addChild(m_pBtnCardGroup);
        }
        using ZLayerWithConfigButton::m_pBtnCardGroup;
    };
    ZGameConfig::setConfig(settings::kDeckButtonMark, 1);
    const Button* button = present<Screen>()->m_pBtnCardGroup;
    play("wait 1");
    const Node* mark = button->childByTag(glow::kNewTag);
    ASSERT_NE(mark, nullptr);

    // The group index counts from zero, so 2 is shown as "Deck 3". Comparing the mark's pointer
    // afterwards shows that the refresh neither replaced nor removed it.
    ZUserBag::getInstance()->setCurrGroupIndex(2);
    notifications().post(kUserInfoChanged);
    EXPECT_EQ(button->getCurrentTitle(), "Deck 3");
    EXPECT_EQ(button->childByTag(glow::kNewTag), mark);

    // The refresh after the click matters: it must not bring the mark back once the player has
    // used the button.
    button->findAncestor<Screen>()->onCardGroupClick();
    notifications().post(kUserInfoChanged);
    EXPECT_EQ(button->childByTag(glow::kNewTag), nullptr);
}

TEST_F(UIHelper, GlowsLoopAndAnEffectSoundsAndGoes) {
    ZWindow* window = present<ZWindow>();
    float x = 0;
    for (const std::string_view name : {glow::kRound, glow::kHalo, glow::kDot, glow::kButton}) {
        // The marks get 96, 192, 288 and 384, both as the last argument and as their place, so
        // none covers or replaces another.
        x += 96;
        Node* mark = setGlow(window, true, name, static_cast<int>(x));
        ASSERT_NE(mark, nullptr) << name;
        mark->setPositionX(x);
    }
    // The weak reference does not keep the effect alive, so it turns empty once the finished
    // effect is freed. The four looping marks must then be the only children left.
    const Weak<Node> effect = ZUIHelper::playUIEffect("ui_yxsj", window);
    play("until played 370.mp3\nwait 4.1\nshot glows.png");
    EXPECT_FALSE(effect);
    EXPECT_EQ(window->getChildCount(), 4);
}

TEST_F(UIHelper, TheItemCellDrawsEachKindAndIsReused) {
    ZWindow* window = present<ZWindow>();
    play("wait 1");
    ZHandBookCell* cell = ZHandBookCell::showIn(window, 10051, true);
    play(R"(expect text ZHandBookCell/m_pName "Erawan Fragment"
            expect picture m_pIconCard 1005_c.jpg
            expect visible m_pFrag
            expect hidden m_pIconProp)");
    EXPECT_NEAR(cell->getCardIcon()->getWorldBox().size.width, 51.6, 0.1);

    // A second call on the same window returns the existing cell, so whatever the fragment
    // switched on has to be undone for the plain item. The name is empty here because the third
    // argument is left out.
    EXPECT_EQ(ZHandBookCell::showIn(window, 42), cell);
    play(R"(expect text ZHandBookCell/m_pName ""
            expect picture m_pIconProp 42.png
            expect picture m_pRace card_c_2.png
            expect hidden m_pStars
            expect hidden m_pFrag)");

    const Touch inside{.location = cell->getButton()->getWorldAnchor()};
    EXPECT_TRUE(cell->checkTouch(inside));
    // With the default click off, only a touch on the button gives false; the one at 300, 300
    // still gives true.
    cell->setEnableDefaultClick(false);
    EXPECT_FALSE(cell->checkTouch(inside));
    EXPECT_TRUE(cell->checkTouch({.location = {300, 300}}));

    // The lock is set once and has to survive each reuse of the cell. It hides the name of 9101
    // but not that of 41, while the lock itself shows on both.
    cell->setLocked(true);
    for (const auto& [id, name] : {std::pair{9101, "???"}, {41, "Earth Bead"}}) {
        ZHandBookCell::showIn(window, id, true);
        EXPECT_EQ(cell->getNameLabel()->getString(), name);
        play("expect visible m_pLockNode");
    }
    // Id 0 hides the cell but still returns it.
    EXPECT_FALSE(ZHandBookCell::showIn(window, 0)->isVisible());

    const auto sprite = make<ZRichSprite>();
    // One sprite takes all three pictures in turn, so the scale found for one must not carry over
    // into the next.
    for (const int id : {1005, 41, 9101}) {
        showItemIcon(sprite, id, 32);
        EXPECT_NEAR(sprite->getBoundingBox().size.width, 32, 0.01) << id;
    }
}

TEST(RestoreStack, EachPopRunsTheTopRecordWhileItsWindowLives) {
    ZRestoreCenter stack;
    std::vector<int> ran;
    Ref<Node> window = make<Node>();
    const Weak<Node> watched = window.get();
    stack.push(nullptr, [&] { ran.push_back(1); });
    // The stack becomes the sole owner of the window, which is why the weak reference is taken
    // before the move. If the window were freed before its record ran, -2 would be noted in place
    // of 2.
    stack.push(std::move(window), [&] {
        ran.push_back(watched ? 2 : -2);
        stack.push(nullptr, [&] { ran.push_back(3); });
    });
    stack.pop();
    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_FALSE(watched);
    // Record 2 pushed record 3 while it ran, and the first pop must have removed 2 itself, not the
    // newcomer. The next pops run 3 and 1, and the third finds the stack empty and does nothing.
    for (int i = 0; i < 3; ++i) {
        stack.pop();
    }
    EXPECT_THAT(ran, ElementsAre(2, 3, 1));
}

} // namespace
} // namespace game
