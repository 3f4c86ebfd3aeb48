/*
 * Runs whole battles against scripted replies and checks what surrounds the playback: the player's
 * choices and the requests they send, pausing, speed, lessons, restarts and the way a battle ends.
 * The fixture is the battle's delegate and writes down what it hears as text, so that a test can
 * compare the order of events in one list. Most tests start a battle with start or startWith, let
 * its records play out, act on the screen and then close the reward window.
 */
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

using testing::ElementsAre;

// Start replies: the first battle runs to a win by itself, the second stops to let the player
// choose cards.
constexpr const char* kWon = R"({"$include": "shared/battle-won"})";
constexpr const char* kManual = R"({"$include": "shared/battle-manual"})";
constexpr const char* kCloseReward = "until ZBattleReward\nwait 1.5\ntap 240,160\nuntil ZMainCityWindow";

class Battle : public test::BattleTest, public ZBattleDelegate {
protected:
    Battle() { m_delegate = this; }

    void onBattleBegin() override { m_events.emplace_back("begin"); }
    void onBattleEnded(int winner, DataView rewards, DataView extra) override {
        // Without a coin reward the text has nothing after "coin=", which is how a loss without
        // rewards is recognised below.
        note(fmt::format("ended {} coin={} extra={}", winner, rewards["Coin"].asString(), extra.isDictionary()));
    }
    void note(const std::string& event) {
        // Whoever is told must still find the battle running and message boxes held back. If
        // either has already ended, the suffix makes the exact comparisons in the tests fail.
        m_events.push_back(event + (ZMessageBox::isFree() || !controller().isInBattle() ? ", too late" : ""));
    }

    /// The rows are named by their side, which a target would take for a child.
    void tapWaitingCard(int place) { play(fmt::format("tap {},30\nwait 0.3", 145 + 60 * place)); }

    /// A line takes one tap to finish and one to go on.
    void readLines(int count) {
        // The guide may appear some time after the step that brings it on, so the taps wait for
        // it. A count of 4 makes eight taps.
        play("until visible ZNewbieGuide\nwait 0.5");
        for (int i = 0; i < 2 * count; ++i) {
            play("tap 300,100\nwait 0.15");
        }
        play("wait 0.1");
    }

    std::vector<std::string> m_events;
};

TEST_F(Battle, TheScreenComesBackBeforeTheDelegateHearsAndBoxesWaitForBoth) {
    m_bossMusic = true;
    // Stands for the screen under the battle: its callback notes when that screen is put back.
    ZRestoreCenter::getInstance()->push(nullptr, [this] { note("restored"); });
    start(kWon);
    play(R"(expect sent commands/1018 {"Enable": 1}
            expect played 104.mp3)");
    EXPECT_FALSE(ZThreadTextureCache::getInstance()->isAutoRelease());
    // A second start during a battle must be ignored. It would otherwise add another "begin" to
    // the events.
    controller().startBattle({}, false);
    // Asked for in the middle of the battle, this box may appear only after the reward window has
    // closed and both callbacks have run.
    ZMessageBox::show("Held back", {}, ZMessageBox::Buttons::Ok, nullptr, ZMessageBox::Mode::WhenFree);

    play(R"(until ZBattleReward
            wait 1.5
            tap 240,160
            until ZMessageBox
            tap onOkClick
            until ZMainCityWindow
            expect sent commands/1018 {"Enable": 0}
            expect played 101.mp3)");
    EXPECT_THAT(m_events, ElementsAre("begin", "restored", "ended 0 coin=300 extra=true"));
    EXPECT_TRUE(ZThreadTextureCache::getInstance()->isAutoRelease());
    EXPECT_FALSE(controller().isInBattle());
    EXPECT_EQ(controller().getBattleWnd(), nullptr);
}

TEST_F(Battle, OneThatIsOnlyWatchedEndsWithABoxAndTellsOnlyItsBeginning) {
    startWith(R"({"P": "0_0_2", "W": 1})", R"({"T": 20})");
    play(R"(until ZMessageBox
            expect visible "Chalerm wins the battle!"
            tap onOkClick
            until ZMainCityWindow)");
    // The delegate hears of no end here, and the box with the winner's name takes the place of the
    // reward window.
    EXPECT_THAT(m_events, ElementsAre("begin"));
    EXPECT_FALSE(controller().isInBattle());
}

TEST_F(Battle, ARestartInTheMiddleLeavesTheGameFreeForTheNextOne) {
    ZRestoreCenter::getInstance()->push(nullptr, [this] { note("restored"); });
    start();
    play("wait 1");
    ZGameManager::getInstance()->restart();
    play("until ZLoginMainWindow\nwait 1");
    // The restart has to clear the restore entry pushed above. If it were still there, this pop
    // could run its callback and add "restored" to the events.
    ZRestoreCenter::getInstance()->pop();
    EXPECT_THAT(m_events, ElementsAre("begin"));
    EXPECT_FALSE(controller().isInBattle());
    EXPECT_TRUE(ZMessageBox::isFree());
}

/// Seconds from the request to the restart: while the loading screen fades in, and once it has arrived.
class RestartWhileLoading : public Battle, public testing::WithParamInterface<double> {};

TEST_P(RestartWhileLoading, CallsOffItsStepsAndLeavesTheGameFree) {
    // The request is posted directly, so that the restart can fall between the request and the
    // battle window.
    ZWindow::post(ZBattleRequest::create(ZBattleType::Start));
    getSession().wait(GetParam());
    play("expect absent ZBattleWindow");
    ZGameManager::getInstance()->restart();
    // The three seconds at the log-in window give a forgotten loading step time to show itself by
    // opening a battle there.
    play("until ZLoginMainWindow\nwait 3\nexpect ZLoginMainWindow\nexpect absent ZBattleWindow");
    EXPECT_FALSE(controller().isInBattle());
    EXPECT_EQ(controller().getBattleWnd(), nullptr);
    EXPECT_TRUE(ZMessageBox::isFree());
    // The battle never began, so not even "begin" may have been noted.
    EXPECT_THAT(m_events, ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Battle, RestartWhileLoading, testing::Values(0.2, 0.4));

TEST_F(Battle, ThePlayerChoosesPassesAndHandsOver) {
    start(kManual);
    // While the opening records are still playing, the button must not pass the turn.
    play("tap onBtnPassClick\nexpect unsent 404");
    playOut();
    // A tap moves a waiting card into the lane and a second tap takes it back. Card 1 is chosen
    // and returned here, so the request below carries card 2 alone.
    tapWaitingCard(0);
    play("expect text onBtnPassClick Fight!\nexpect count ZCardBattleCell 1");
    tapWaitingCard(0);
    play("expect text onBtnPassClick Pass\nexpect count ZCardBattleCell 0");
    tapWaitingCard(1);
    play(R"(shot battle-choice.png
            tap onBtnPassClick
            expect sent 402 exactly {"BattleID": 7004, "Role": 0, "StartSeq": 4, "Cards": [2]})");
    playOut();
    // With no card chosen the button sends 404 with an empty list, where a choice goes out as 402.
    // StartSeq has moved from 4 to 14 with the records played in between.
    play(R"(expect count ZCardBattleCell 2
            expect text m_pRoundCount 3
            tap onBtnPassClick
            expect sent 404 {"StartSeq": 14, "Cards": []})");
    playOut();

    play(R"(tap m_pBtnAutoBattle
            expect sent 403 {"StartSeq": 17}
            expect disabled m_pBtnAutoBattle
            expect text onBtnPassClick End
            until visible ZMagicFireCell
            tap onBtnPassClick
            expect ZBattleReward
            expect absent ZMagicFireCell)");
    // The End button skips what is left, even a magic in flight, and leaves no record waiting.
    EXPECT_EQ(playback().peekSeq(), nullptr);
    play(kCloseReward);
}

TEST_F(Battle, AFailedChoiceIsSentAgain) {
    start(kManual);
    playOut();
    // Cards are sent in the order of the taps and not by their places, hence 2 before 1.
    tapWaitingCard(1);
    tapWaitingCard(0);
    // After the failed reply the choice must still stand and the buttons work again. Nothing was
    // played in between, so the second request repeats StartSeq 4.
    play(R"(reply 402 {"ACTION_COM": 40001}
            tap onBtnPassClick
            expect sent 402 {"Cards": [2, 1]}
            tap ZMessageBox/onOkClick
            expect text onBtnPassClick Fight!
            expect enabled m_pBtnAutoBattle
            tap onBtnPassClick
            expect sent 402 {"StartSeq": 4, "Cards": [2, 1]}
            expect disabled m_pBtnAutoBattle)");
    play(kCloseReward);
}

TEST_F(Battle, OneThatTheServerHasLostIsALossWithoutTheLastOnesRewards) {
    // This battle is won first so that there are rewards, 300 coins among them, that the next
    // result could wrongly repeat.
    start(kWon);
    play(kCloseReward);
    start(kManual);
    playOut();
    // Unlike 40001 above, which lets the player try again, 40002 ends the battle at once as the
    // opponent's win.
    play(R"(reply 404 {"ACTION_COM": 40002}
            tap onBtnPassClick
            tap ZMessageBox/onOkClick
            until ZMainCityWindow)");
    EXPECT_EQ(m_events.back(), "ended 1 coin= extra=false");
    EXPECT_FALSE(controller().isInBattle());
}

TEST_F(Battle, TheEndButtonWaitsForItsRoundAndForAnEndRecord) {
    // None of these records ends the battle. The first End tap can rush the opponent's card into
    // the lane, but the second has no result to show and must leave the battle window open.
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_1_5"}, {"P": "0_1_6", "C": -1}, {"P": "0_1_7", "C": -1})",
              R"({"S": 2})");
    play(R"(expect disabled onBtnPassClick
            until text onBtnPassClick End
            tap onBtnPassClick
            until count ZCardBattleCell 1
            tap onBtnPassClick
            expect ZBattleWindow)");
}

TEST_F(Battle, ACardsDetailsHoldPlayback) {
    start(kManual);
    playOut();
    // The third waiting card is not moved into the lane by a tap. It shows its details instead.
    tapWaitingCard(2);
    play("expect ZCardDetailInfo");
    EXPECT_TRUE(playback().isPause());
    play("tap 10,10\nuntil ZBattleWindow");
    EXPECT_FALSE(playback().isPause());
}

TEST_F(Battle, ItGoesOnWhereItStoodAfterAnyPanel) {
    struct Case {
        const char* cell;
        const char* panel;
    };
    const Case cases[] = {{"ZCardBattleCell", "ZCardDetailInfo"},
                          {"ZCardWaitCell", "ZCardDetailInfo"},
                          {"ZMagicCell@0", "ZMagicDetailInfo"}};
    // That leaves one card in the lane, and the only small card in the grave.
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_0_7", "C": 1}, {"P": "0_0_6", "C": 2}, {"P": "0_0_7", "C": 2},
        {"P": "0_0_9", "C": 2})");
    playOut();
    for (const auto& [cell, panel] : cases) {
        SCOPED_TRACE(cell);
        // Queued just before the tap, this blow must still be unplayed after five seconds under
        // the panel, and playOut must get through it once the panel is closed.
        playback().setBattleSeq(test::json(R"([{"P": "0_0_14", "A": 1, "H": 1}])"));
        play(fmt::format("tap {}\nuntil {}\nwait 5", cell, panel));
        EXPECT_NE(playback().peekSeq(), nullptr);
        play("tap 10,10\nuntil ZBattleWindow");
        playOut();
    }
}

TEST_F(Battle, DoubleSpeedIsRememberedAndMustBeEarned) {
    // The steps run inside the measured time, so a speed tapped there counts for nearly the whole
    // battle. Closing the reward window is left out of it.
    const auto timeBattle = [this](const char* steps) {
        start(kWon);
        const double begin = getSession().getTime();
        play(steps);
        play("until ZBattleReward");
        const double seconds = getSession().getTime() - begin;
        play(kCloseReward);
        return seconds;
    };
    const double normal = timeBattle("expect text m_pBtnSpeed ×1");
    // Its time is not used. This battle switches to double speed, and the next one must start with
    // it.
    timeBattle("tap m_pBtnSpeed");
    // Accepts a ratio from 1.4 to 2.0.
    EXPECT_NEAR(normal / timeBattle("expect text m_pBtnSpeed ×2"), 1.7, 0.3);

    // One level short of the 30 that the message names, and without VIP, the player loses even the
    // double speed left on by the battles before.
    ZPlayer::currPlayer()->setLevel(29);
    ZPlayer::currPlayer()->setVIP(0);
    start(kManual);
    play(R"(tap m_pBtnSpeed
            expect visible ~"level 30"
            tap onOkClick
            expect text m_pBtnSpeed ×1)");
}

TEST_F(Battle, TheFirstOneIsALesson) {
    // Clears the record of this lesson, which would otherwise count as already seen. The same is
    // done for 207 and 216 below.
    ZGameConfig::setConfig(103, 0);
    ZNewbieGuide::reset();
    // Both replies are set before the start, because they answer requests that the lesson's later
    // taps send.
    play(R"(reply 402 {"ACTION_COM": 0, "Seq": [{"P": "0_0_7", "C": 1}, {"P": "0_1_5"}, {"P": "0_0_5"}, {"P": "0_1_5"},
                       {"P": "0_1_6", "C": -2}, {"P": "0_1_7", "C": -2}, {"P": "0_0_5"}]}
            reply 403 {"ACTION_COM": 0, "Seq": [{"P": "0_0_14", "A": 1, "H": 1}, {"P": "0_1_18", "H": 9},
                       {"P": "0_0_27"}, {"P": "0_1_18", "H": 0}, {"P": "0_1_18", "H": 0}, {"P": "0_1_9", "C": -2},
                       {"P": "0_0_2"}]})");
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_0_0"})", R"({"M": 1, "S": -1})");
    for (const int lines : {4, 1, 1}) {
        readLines(lines);
    }
    play("shot battle-lesson.png");
    tapWaitingCard(0);
    // Waiting for the guide to go keeps the next readLines from taking the old guide, still on
    // screen, for the new one and tapping too early.
    play("tap onBtnPassClick\nuntil sent 402\nuntil absent ZNewbieGuide");
    readLines(2);
    play("until absent ZNewbieGuide");
    readLines(3);
    play("tap m_pBtnAutoBattle\nuntil sent 403\nuntil absent ZNewbieGuide");
    readLines(2);
    play("until absent ZNewbieGuide");
    readLines(3);
    play("until ZBattleReward");
    EXPECT_TRUE(ZNewbieGuide::isPass(103, 19));
}

TEST_F(Battle, TheFirstMagicIsExplainedWhilePlaybackWaits) {
    ZGameConfig::setConfig(207, 0);
    ZNewbieGuide::reset();
    startWith(R"({"P": "0_0_26", "A": 101, "T": []}, {"P": "0_0_2"})");
    // The record after the magic ends the battle, so a missing reward window after three seconds
    // shows that playback is held by the guide.
    play("until visible ZNewbieGuide\nwait 3\nexpect absent ZBattleReward");
    readLines(7);
    play(kCloseReward);
}

TEST_F(Battle, TheLessonOnAutomaticPlayEndsByTheEndButton) {
    ZGameConfig::setConfig(216, 0);
    ZNewbieGuide::reset();
    startWith(R"({"P": "0_0_6", "C": 1})", R"({"M": 1, "T": 2})");
    readLines(3);
    // Three seconds after the button has turned to End, still no card has entered the lane. The
    // tap on it ends the lesson and lets the battle run to its reward.
    play("tap m_pBtnAutoBattle\nuntil text onBtnPassClick End\nwait 3\nexpect count ZCardBattleCell 0\ntap "
         "onBtnPassClick");
    play(kCloseReward);
}

} // namespace
} // namespace game
