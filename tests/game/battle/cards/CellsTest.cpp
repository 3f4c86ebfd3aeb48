/*
 * Puts single card, magic and avatar cells into an empty window and checks what they show and how
 * they answer taps. The usual path is to build a cell, set its data and state, call resetUI so
 * that the nodes follow, and then read the nodes by name or tap them. Taps that reach the delegate
 * are collected as "id:tag" by the fixture, and reading them empties the list, so each check sees
 * just the taps since the last one.
 */
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/battle/cards/DetailCells.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/cards/ZMagicCell.h"
#include "game/battle/cards/ZMagicFireCell.h"
#include "game/battle/cards/ZMagicSelectCell.h"
#include "game/battle/cards/ZPlayerAvatar.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/widgets/ZTransformNode.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"
#include "tests/game/battle/cards/CardTest.h"

namespace game {
namespace {

using Cells = test::CardTest;

TEST_F(Cells, ALaneCardShowsItsValuesAndTakesTapsOnlyWhileItStandsStill) {
    auto* cell = place(build<ZCardBattleCell>());
    cell->setUserCard(card(3004, 2));
    // One value is set, the second, so a single awakening mark is expected, and it is the one with
    // index 1.
    cell->setFeature({0, 3, 0});
    cell->addHpGain(-8);
    cell->resetUI(true);
    // No delegate is set yet, so the tap opens the detail panel, and without a use for its button
    // the panel hides it.
    play(R"(wait 0.1
            expect text m_pName "Blaze Tiger"
            expect text m_pHP 800
            expect text m_pLevel 2
            expect picture m_pIcon 3004_b.jpg
            expect picture m_pRace card_b_3.png
            expect count m_pAwake 1
            expect visible m_pAwake#1
            expect visible m_pStars[3]
            expect hidden m_pStars[4]
            tap onCardClick
            until ZCardDetailInfo
            expect hidden m_pBtnConfigCard
            tap btn_back)");

    // With a delegate the same tap is reported with the tag and opens no panel, so ZWindow stays
    // in front.
    cell->setTouchedDelegate(this);
    cell->setTouchedTag(7);
    // While the cell is marked as moving a tap is swallowed: it is neither reported now nor
    // delivered later.
    cell->setAnimaing(true);
    play("tap onCardClick");
    EXPECT_EQ(told(), Told{});
    cell->setAnimaing(false);
    play("tap onCardClick\nexpect ZWindow");
    EXPECT_EQ(told(), Told{"3004:7"});
}

TEST_F(Cells, ThePoolHandsOutALaneCardWithoutTheTracesOfItsBattle) {
    // Taken from the pool and not built, because the way back into the pool is what is tested.
    auto* cell = place(ZCellHelper::popCell<ZCardBattleCell>());
    cell->setUserCard(card(3004, 2));
    cell->resetUI(false);
    cell->setTouchedDelegate(this);
    cell->getLabelHP()->setColor(colors::kRed);
    cell->getBuffNode()->addChild(make<Node>());
    // The reference keeps the animation alive after the cell lets go of it, so that its parent can
    // still be asked for below.
    const Ref<ZtCharaInst> character = ZUIHelper::playUIAnima("ui_uiguangquan_a", cell);
    cell->setRootAnim(character);
    auto& root = dynamic_cast<ZTransformNode&>(*cell->getRootChild());
    // Doubles the size and shifts the root by (30, 40), so a transform that survives the reset
    // shows in its bounding box.
    root.setTransform({2, 0, 0, 2, 30, 40});
    // Leaving the parent is what returns the cell to the pool; there is no separate call for it.
    cell->removeFromParent();

    // This has to stop the test on failure: with another cell handed out, the checks below would
    // say nothing about reuse.
    ASSERT_EQ(ZCellHelper::popCell<ZCardBattleCell>().get(), cell);
    EXPECT_FALSE(cell->getKeyCard() || cell->getTouchedDelegate() || cell->getRootAnim() || character->getParent());
    EXPECT_FALSE(cell->getSpriteIcon()->getTexture());
    EXPECT_EQ(cell->getLabelHP()->getColor(), colors::kWhite);
    EXPECT_EQ(cell->getBuffNode()->getChildCount(), 0);
    // The reset must clear the traces but keep the root node attached, or the reused cell would
    // have nothing to draw.
    EXPECT_EQ(root.getParent(), cell);
    EXPECT_EQ(root.getBoundingBox().origin, Point{});
}

TEST_F(Cells, ASelectionCellShowsWhatItsStateAsksFor) {
    struct Case {
        bool filled, locked, inList, selected;
        std::string shown;
    };
    // The texts list the visible nodes in the order of the name loop below, each followed by a
    // space. A locked cell with a card shows the lock but neither the card nor the LockNode, which
    // belongs to empty cells.
    const Case cases[] = {
        {false, false, false, false, "LockNode "},
        {false, false, true, false, "SelectNode DetailBtn "},
        {false, true, false, false, "LockNode Lock "},
        {true, false, false, true, "CardNode "},
        {true, false, true, true, "CardNode DetailBtn Check "},
        {true, true, false, false, "Lock "},
    };
    // One cell goes through all the states, so whatever an earlier state leaves behind shows up as
    // a wrong row.
    auto* cell = place(build<ZCardSelectCell>());
    cell->setLockInfo("Later");
    for (const Case& state : cases) {
        cell->setUserCard(state.filled ? card(1004, 0) : nullptr);
        cell->setLocked(state.locked);
        cell->setInSelected(state.inList);
        cell->setSelected(state.selected);
        cell->resetUI(false);
        std::string shown;
        for (const std::string name : {"CardNode", "SelectNode", "LockNode", "Lock", "DetailBtn", "Check"}) {
            shown += find("m_p" + name).isShown() ? name + " " : "";
        }
        EXPECT_EQ(shown, state.shown);
        EXPECT_EQ(find<Label>("m_pLockInfo").getString(), state.locked ? "Later" : "");
        EXPECT_EQ(find<ZRichSprite>("m_pBg").isBlack(), state.locked);
    }
    // The last three rows all hold card 1004, so its values are in the labels even though the
    // final state is locked.
    EXPECT_EQ(cell->getLabelRound()->getString() + "/" + cell->getLabelLeader()->getString(), "4/12");

    // Unlike the setters above, clear takes effect on the picture without a resetUI.
    cell->clear();
    EXPECT_FALSE(cell->isLocked() || find<ZRichSprite>("m_pBg").isBlack());
    EXPECT_EQ(cell->getLockInfo(), "");
}

TEST_F(Cells, TheDetailButtonOpensThePanelAndIsNoTapOnTheCell) {
    auto* cell = place(build<ZCardSelectCell>());
    cell->setUserCard(card(1004, 0));
    cell->setTouchedDelegate(this);
    cell->setInSelected(true);
    cell->setDetailWith(EDetailBtn::PutIn);
    cell->resetUI(false);
    // The cell claims a touch on its detail button and refuses one on its face, which is how the
    // two are kept apart.
    EXPECT_TRUE(cell->checkTouch({.location = cell->getBtnDetail()->getWorldAnchor()}));
    EXPECT_FALSE(cell->checkTouch({.location = cell->toWorld({37, 49})}));

    play("tap m_pDetailBtn\nuntil ZCardDetailInfo\ntap m_pBtnConfigCard\nuntil ZWindow");
    // The single entry comes from the panel's button, where 2 stands for putting the card in. A
    // tap on the detail button that also counted as one on the cell would add a second entry.
    EXPECT_EQ(told(), Told{"1004:2"});
    EXPECT_EQ(ZCardDetailInfo::getInstance()->getOriCard(), cell);
}

TEST_F(Cells, AWaitingCardCountsDownOnlyInBattle) {
    auto* cell = place(build<ZCardWaitCell>());
    cell->setUserCard(card(1005, 0));
    cell->setRound(2);
    cell->resetUI(false);
    // Outside a battle the round set above is ignored and the card's own 6 is shown; the same call
    // in battle shows 2.
    play("expect text m_pRound 6\nexpect picture m_pIcon 1005_c.jpg\nexpect hidden m_pLockNode");

    cell->setInBattle(true);
    cell->setRound(2);
    cell->resetUI(false);
    play("expect text m_pRound 2");

    cell->setLock(true);
    cell->resetUI(false);
    play("expect hidden m_pCardNode\nexpect visible m_pLock");
    cell->clear();
    EXPECT_FALSE(cell->isLock() || cell->isInBattle());
}

TEST_F(Cells, AMagicSlotTakesTapsUnlessItIsLocked) {
    auto* cell = place(build<ZMagicCell>());
    cell->resetUI();
    // An empty slot without a delegate takes the tap and does nothing: no panel opens.
    play("expect hidden m_pMagicNode\nexpect hidden m_pLockNode\ntap onClick\nexpect ZWindow");

    cell->setUserMagic(magic(9307, 1));
    cell->setTouchedDelegate(this);
    cell->setTouchedTag(3);
    cell->resetUI();
    play("expect picture m_pMagicIcon 9307_c.png\nexpect visible m_pStars[2]\nexpect hidden m_pStars[3]\ntap onClick");
    EXPECT_EQ(told(), Told{"9307:3"});

    cell->setLock(true);
    cell->setLockInfo("Later");
    cell->resetUI();
    play("expect hidden m_pMagicNode\nexpect text m_pLockInfo Later\ntap onClick");
    // The delegate is still set, so it is the lock alone that holds the tap back.
    EXPECT_EQ(told(), Told{});
}

TEST_F(Cells, AMagicInAListReportsItsNodeTag) {
    auto* cell = place(build<ZMagicSelectCell>());
    cell->setUserMagic(magic(9307, 1));
    cell->setTouchedDelegate(this);
    cell->setTouchedTag(3);
    // The two tags differ so that the report shows which one is used: the list cell gives its node
    // tag 11 and not the touched tag 3.
    cell->setTag(11);
    cell->setInSelected(true);
    cell->setDetailWith(EDetailBtn::TakeOut);
    cell->resetUI();
    play(R"(expect text m_pName "Bamboo Flute"
            tap onMagicClick
            tap m_pDetailBtn
            until ZMagicDetailInfo
            tap m_pBtnConfigMagic)");
    // The first entry is the tap on the cell, the second comes from the panel's button, where
    // TakeOut is reported as 1.
    EXPECT_EQ(told(), (Told{"9307:11", "9307:1"}));
}

TEST_F(Cells, LargeCardsAndHeadsHaveTheirOwnPictures) {
    auto* cell = place(build<ZCardDetailCell>());
    cell->setUserCard(card(2003, 1));
    cell->resetUI();
    place(build<ZPlayerAvatar>())->setPlayerInfo(*ZPlayer::currPlayer(), false);
    play(R"(wait 0.1
            expect picture ZCardDetailCell/m_pIcon 2003_a.jpg
            expect picture ZCardDetailCell/m_pRace card_a_2.png
            expect text m_pAttack 232
            expect text m_pLeaded 8
            expect picture ZPlayerAvatar/m_pIcon 2005_c.jpg
            expect text ZPlayerAvatar/m_pName Rowan)");
    EXPECT_EQ(cell->getFace().race->getBoundingBox().size, (Size{191, 262}));
}

TEST_F(Cells, ACastMagicIsNamedWithItsSkill) {
    auto* fire = place(build<ZMagicFireCell>());
    // Undoes the offset of (200, 100) from place, so that the root's position below counts from
    // the window's origin.
    fire->setPosition({0, 0});
    fire->setMagicID(9101);
    fire->resetUI();
    fire->getRootChild()->setPosition({240, 160});
    fire->showName(ZMagic::magics[9101][0], ZSkill::skills[200100]);
    play(R"(wait 0.5
            expect visible "Rockfall 1"
            expect picture ZMagicFireCell/ZRichSprite 9101_d.png)");
    // The name may change size while it appears; after the half second it must stand at its normal
    // scale.
    EXPECT_NEAR(find("\"Stone Idol\"").getScaleX(), 1, 0.01);
}

} // namespace
} // namespace game
