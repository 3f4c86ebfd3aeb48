/// The modes that fight step by step: their windows come back after each battle, with the restore stack empty again.
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "platform/controls/Button.h"
#include "tests/support/PlayFixture.h"

namespace game {
namespace {

// Plays each mode through its real windows, from the step scripts to the battle and back.
class Runs : public test::PlayTest {
protected:
    // The restore center is a single object for the whole process, so a window left on it by one
    // battle would still be there for the next.
    static bool restored() { return ZRestoreCenter::getInstance()->isEmpty(); }
};

TEST_F(Runs, ADungeonStepComesBackToItsLogAndItsLinesStartAtTheLogsEdge) {
    // The challenge window is awaited twice: once before the step is taken and once after the
    // battle, when its log must hold two lines.
    play(R"(include dungeon/dungeon.steps
            tap m_pBtnChallenge
            until ZDungeonChallenge
            tap m_pBtnGoNext
            include campaign/battle.steps
            until ZDungeonChallenge
            expect rows m_pMsgScroll 2)");
    EXPECT_TRUE(restored());
    const auto& log = find<ZTableView>("m_pMsgScroll");
    // There is a node only for a row that is drawn at the moment, so the pointer is checked before
    // its box is read.
    const Node* line = log.getShownDataCell(0);
    ASSERT_NE(line, nullptr);
    // Both boxes are in world coordinates; the tolerance of 1 allows for rounding in the layout.
    EXPECT_NEAR(line->getWorldBox().left(), log.getWorldBox().left(), 1);
}

TEST_F(Runs, LongSubDungeonTitlesStayInsideTheirButtons) {
    play("include dungeon/dungeon.steps");
    // A copy, since the list holds plain character pointers and each string is made from one.
    for (const std::string tag : {"0", "1"}) {
        const auto& button = find<Button>("m_pSubLevelBtn#" + tag);
        const Rect title = button.getTitleLabel()->getWorldBox();
        const Rect box = button.getWorldBox();
        EXPECT_GE(title.left(), box.left()) << tag;
        EXPECT_LE(title.right(), box.right()) << tag;
    }
}

TEST_F(Runs, AHeavenBattleAndTheFloorChangeAfterItLeaveNothingToRestore) {
    // The battle's reply is set before anything is tapped. It moves the entry at index 1 to
    // CurLayer 3 with Speed 0, which the subtitle must show as floor 3 of tower 2 once the wait
    // has let the change play out.
    play(R"(reply 802 {"$include": "shared/battle-won", "Type": 3, "UserInfo": {"Heaven": [
              {"$include": "shared/heaven#0"}, {"$include": "shared/heaven#1", "CurLayer": 3, "Speed": 0},
              {"$include": "shared/heaven#2"}]}}
            include heaven/heaven.steps
            tap m_pHeavenTable[2]/onResetClick
            until ZHeavenChallenge
            tap m_pBtnGoNext
            include campaign/battle.steps
            until ZHeavenChallenge
            wait 5
            expect text m_pSubTitle "Tower 2, floor 3"
            tap m_pBtnGoNext
            expect sent 802)");
    // The step just asked for has not come to a battle yet.
    EXPECT_TRUE(restored());
}

} // namespace
} // namespace game
