/*
 * Covers the ladder from the standing's parser through the layer and row rules to the pooled rows
 * in an open window. The standing lives in one shared record, which the parser fills and the layer
 * rules read, so each test that uses it sets the fields it needs first. The row tests log in and
 * work on real cells: one built by hand, one taken back from the pool and some drawn by a second
 * window.
 */
#include "game/common/ladder/LadderInfo.h"
#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/modes/ladder/ZChallengeWindow.h"
#include "game/modes/ladder/ZLadderWindow.h"
#include "game/modes/ladder/ZUpgradeWindow.h"
#include "platform/core/Notifications.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

using ladder::m_myLadderInfo;

TEST(LadderInfo, ReadsTheStandingWithLayersAndStepsFromOne) {
    // The record outlives each test, so it is cleared here of whatever another one left.
    m_myLadderInfo = {};
    int posted = 0;
    // Declared after the counter that its callback refers to, so it is destroyed before it.
    Listener listener;
    listener.observe(ladder::kUpdated, [&posted] { ++posted; });

    ladder::updateMyInfo(test::json(R"({"UID": 7, "Name": "Ann", "Rankno": 3, "Point": 9, "LayerID": 2, "Speed": 0,
                                        "BuyNum": 1, "MaxBuyNum": 4, "CrossReward": [101, 102], "Card": [1001]})"));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(m_myLadderInfo.player.userId, 7);
    EXPECT_EQ(m_myLadderInfo.player.name, "Ann");
    EXPECT_EQ(m_myLadderInfo.rank, 3);
    // The reply counts from 0 and the record from 1: LayerID 2 becomes 3 and Speed 0 becomes 1.
    EXPECT_EQ(m_myLadderInfo.layer, 3);
    EXPECT_EQ(m_myLadderInfo.speed, 1);
    EXPECT_EQ(m_myLadderInfo.maxBuyNum, 4);
    EXPECT_EQ(m_myLadderInfo.crossReward, (std::vector<int>{101, 102}));
    // The player's own deck is not the ladder's business.
    EXPECT_TRUE(m_myLadderInfo.cards.empty());

    // Absent keys read as 0, and so as layer 1.
    ladder::updateMyInfo(test::json(R"({"Name": "Ann"})"));
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(m_myLadderInfo.layer, 1);
    EXPECT_EQ(m_myLadderInfo.rank, 0);
    // Each update replaces the whole standing; the rewards of the first reply do not linger.
    EXPECT_TRUE(m_myLadderInfo.crossReward.empty());

    // Counting from 1 keeps the last number that the server can send.
    ladder::updateMyInfo(test::json(R"({"Name": "Ann", "LayerID": 2147483647, "Speed": 2147483647})"));
    // One more than this does not fit a 32-bit int, so the largest value stays as it is and does
    // not wrap to a negative layer.
    EXPECT_EQ(m_myLadderInfo.layer, 2147483647);
    EXPECT_EQ(m_myLadderInfo.speed, 2147483647);

    // A reply that is no object, or no reply at all, neither changes the standing nor notifies the
    // listeners: after these six calls the count is still 3.
    for (const char* notStanding : {"[]", "5", R"("text")"}) {
        ladder::updateMyInfo(test::json(notStanding));
        ladder::updateMyInfo({});
    }
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(m_myLadderInfo.player.name, "Ann");
}

TEST(LadderCell, ARankingIsFramedFromItsFirstRowDown) {
    struct Case {
        int index;
        int count;
        int pos;
    };
    // A lone row gets 5, the first of several 1, the last 4 and those between 2. The check for a
    // single row has to win over the one for the first, since index 0 of 1 is both first and last.
    for (const Case& given :
         {Case{0, 1, 5}, Case{0, 2, 1}, Case{1, 2, 4}, Case{0, 3, 1}, Case{1, 3, 2}, Case{2, 3, 4}}) {
        EXPECT_EQ(ZLadderCell::posInList(given.index, given.count), given.pos) << given.index << " of " << given.count;
    }
}

// The next layer opens only when both its points and its rank bound are met; the top layer has no next one.
TEST(UpgradeWindow, TypesTheLayersFromTheStanding) {
    const test::SampleTables tables;
    using Types = std::array<int, ZUpgradeWindow::kLayers>;
    struct Case {
        int layer;
        int rank;
        int totalPoint;
        Types types;
    };
    // The standing's own layer reads 2, those below it 1, the next one 3 if it is open, and the
    // rest 4. From layer 1, rank 99 with 500 points opens layer 2; rank 100, or 499 points, misses
    // by one and turns that 3 into a 4. Layer 5 has no 3, having nothing above it.
    const Case cases[] = {
        {1, 99, 500, {2, 3, 4, 4, 4}},  {1, 100, 500, {2, 4, 4, 4, 4}}, {1, 99, 499, {2, 4, 4, 4, 4}},
        {3, 0, 99999, {1, 1, 2, 3, 4}}, {5, 0, 99999, {1, 1, 1, 1, 2}},
    };
    for (const Case& given : cases) {
        m_myLadderInfo.layer = given.layer;
        m_myLadderInfo.rank = given.rank;
        m_myLadderInfo.totalPoint = given.totalPoint;
        Types types{};
        for (int layer = 1; layer <= ZUpgradeWindow::kLayers; ++layer) {
            // The layer is the only argument; the standing comes from the shared record, which
            // must be set before this call.
            types[static_cast<std::size_t>(layer - 1)] = ZUpgradeWindow::typeOf(layer);
        }
        EXPECT_EQ(types, given.types) << "layer " << given.layer << ", rank " << given.rank;
    }
}

using LadderRows = test::GameTest;

/// Lets a test see the card sprites of a robot's row.
class RobotRow : public ZChallengeCell {
public:
    using ZChallengeCell::m_pBtnChallenge;
    using ZChallengeCell::m_pCardIcon;
    using ZChallengeCell::m_pWinIcon;
};

// A robot's strongest cards lead, and the empty places of its formation show nothing.
TEST_F(LadderRows, ARobotShowsItsLargestCardsAndItsStep) {
    play("include common/login.steps");
    constexpr int kMonster = 99999;
    ZMonster robot;
    robot.id = kMonster;
    // Two real cards among zeros: 3004 is the larger and takes the first icon, 1002 the second,
    // and the third icon stays hidden.
    robot.cards = {0, 0, 3004, 0, 1002};
    ZMonster::monsters.set(kMonster, robot);
    // These differ only in their second number, which is compared with the current step of 2: step
    // 1 is already won, step 2 is the one to fight.
    const ZChallenge passed{3, 1, kMonster};
    const ZChallenge current{3, 2, kMonster};
    const auto row = build<RobotRow>();
    row->setPos(ZLadderCell::kMiddle);
    row->setChallenge(&current);
    row->setCurSpeed(2);
    row->resetUI();
    EXPECT_TRUE(row->m_pCardIcon[0]->isVisible());
    EXPECT_TRUE(row->m_pCardIcon[1]->isVisible());
    EXPECT_FALSE(row->m_pCardIcon[2]->isVisible());
    EXPECT_TRUE(row->m_pBtnChallenge->isVisible());
    EXPECT_FALSE(row->m_pWinIcon->isVisible());
    // What is visible is settled by resetUI() itself, but the picture is compared only after some
    // frames have run.
    play("wait 0.1");
    EXPECT_EQ(row->m_pCardIcon[0]->getTexture(), ZUserBag::textureWithName(ZUserCard::getIconSmall(3004)));

    row->setChallenge(&passed);
    row->resetUI();
    EXPECT_FALSE(row->m_pBtnChallenge->isVisible());
    EXPECT_TRUE(row->m_pWinIcon->isVisible());
}

// A row goes back to the pool with the window; the next user must not see, or reach, the record of the last.
TEST_F(LadderRows, APooledRowForgetsItsPlayer) {
    play("include ladder/open.steps");
    const ZLadderCell& shown = find<ZLadderCell>("m_pFamousTable[0]/ZLadderCell");
    ASSERT_NE(shown.getLadderInfo(), nullptr);
    EXPECT_EQ(shown.getLadderInfo()->player.name, "Mali");
    // Kept for comparing only; it must not be followed once the window is closed.
    const ZLadderCell* const address = &shown;
    play("tap btn_back\nuntil ZWeekPvpMain");

    Ref<ZLadderCell> reused;
    std::vector<Ref<ZLadderCell>> taken;
    // The pool may hand out other cells first. Those popped are held in the list, so that none is
    // freed and its address given to a newer cell, which would then pass for the one sought.
    for (int attempt = 0; attempt < 20 && reused.get() != address; ++attempt) {
        taken.push_back(ZCellHelper::popCell<ZLadderCell>());
        reused = taken.back();
    }
    // Without this the checks below could pass on a cell that never showed a player.
    ASSERT_EQ(reused.get(), address);
    EXPECT_EQ(reused->getLadderInfo(), nullptr);
    EXPECT_FALSE(reused->isWin());
    reused->setPos(ZLadderCell::kMiddle);
    // Drawing a row that has no record must work as well.
    reused->resetUI();
}

// The second ladder takes the rows that the first one drew; the lists that they showed are gone by then.
TEST_F(LadderRows, ASecondLadderDrawsItsOwnRows) {
    play("include ladder/open.steps\ntap btn_back\nuntil ZWeekPvpMain");
    // The reply must be in place before the tap that opens the second ladder. Its only player has
    // Rankno 20, shown as 21, and one card, so the second icon is hidden. The table still has five
    // rows, and scrolling to the last checks one that is not from this list.
    play(R"(reply 1501 {"ACTION_COM": 0, "UserInfo": {"$include": "shared/ladder", "LadderInfo": [
                {"UID": 5, "Name": "Noi", "Avatar": 6006, "Level": 9, "Rankno": 20, "Point": 3, "Card": [1001]}]},
                "MyInfo": {"$include": "shared/ladder#MyInfo"}}
            tap m_pLeft
            until ZLadderWindow
            expect rows m_pFamousTable 5
            expect text m_pFamousTable[0]/m_pName Noi
            expect text m_pFamousTable[0]/m_pRank 21
            expect hidden m_pFamousTable[0]/m_pCardIcon#1
            scroll m_pFamousTable 4
            expect text m_pFamousTable[4]/m_pName Windborn
            tap m_pFamousTable[0]/m_pBtnChallenge
            expect sent 1503 exactly {"FriendID": 5})");
}

} // namespace
} // namespace game
