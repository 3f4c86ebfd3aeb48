/*
 * Plays guides over a window with two buttons and checks which touches get through, what is shown
 * and what is reported to the server. The fixture logs in, adds three rows for a guide of its own
 * and presents the window; tests then build a script of steps, start it and act through play. A
 * step's number picks its row and is also the ItemID in reports. The later tests run the real
 * energy guide and the first start of a new player.
 */
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/guide/ZNewbieStart.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/Renderer.h"
#include "platform/text/Label.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Pictures.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGuide = 901;
constexpr int kOtherGuide = 902;

/// Two buttons on white, one in each half of the screen.
struct Screen : ZWindow {
    Screen() {
        addChild(make<ColorLayer>(Rgba{}));
        low = addButton("low", {120, 120});
        high = addButton("high", {360, 240});
    }

    // The returned pointer does not own the button; the window does, as its parent. The name is
    // captured by value because the handler runs long after this call.
    Button* addButton(const std::string& name, Point place) {
        const auto button = make<Button>();
        button->setName(name);
        button->setPreferredSize({60, 30});
        button->setPosition(place);
        button->setHandler(ControlEvent::TouchUpInside, [this, name](Node*) {
            tapped.push_back(name);
            // onTap is empty unless a test sets it, and calling an empty std::function would
            // throw.
            if (onTap) {
                onTap();
            }
        });
        addChild(button);
        return button;
    }

    Button* low;
    Button* high;
    std::vector<std::string> tapped;
    std::function<void()> onTap;
};

class Guide : public test::GameTest {
protected:
    void SetUp() override {
        logIn();
        // Three rows for steps 1 to 3. The first has three Thai letters of several bytes each, and
        // only the third has a reward: 500 of item 1 and 2 of item 41.
        for (const auto& [line, reward] : {std::pair{"กขค", "0"}, {"Second", "0"}, {"Third", "1;500,41;2"}}) {
            ZNewbie row;
            row.chat = line;
            row.reward = reward;
            row.portrait = 4004;
            ZNewbie::newbies.add(kGuide, row);
        }
        screen = present<Screen>();
        play("wait 1\nforget");
    }

    void start(const std::function<void(GuideScript&)>& script) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(startGuide(screen, {kGuide, 1, true, script}));
        play("wait 0.4");
    }

    /// Where a point of the screen lies between black and the white beneath the overlay.
    static int brightnessAt(Point point) {
        const Image picture = renderer().takePicture().value();
        // The screen is 320 points high with y pointing up, while picture rows count downward. In
        // a picture 640 pixels high the scale is 2, so point (100, 112) is read at column 200, row
        // 416. One channel is enough, as black over white gives only greys.
        const float scale = static_cast<float>(picture.getHeight()) / 320;
        return test::pixelAt(picture, static_cast<int>(point.x * scale), static_cast<int>((320 - point.y) * scale)).b;
    }

    /// Completes the line, and then leaves it.
    void readOn(int lines = 1) {
        for (int i = 0; i < lines; ++i) {
            // The first tap completes a line still being typed and the second leaves it. Once a
            // line is fully typed, a single tap is enough.
            play("tap 240,160\ntap 240,160");
        }
    }

    void beginFirstStart() {
        // Resets the guide and makes the player look new; this has to come before showIfDue, which
        // decides whether to open the window.
        ZGameConfig::setConfig(ZNewbieStart::kAvatarGuide, 0);
        ZPlayer::currPlayer()->setLevel(1);
        ZPlayer::currPlayer()->setExp(0);
        ZNewbieStart::showIfDue();
        play("until ZNewbieStart\nwait 0.5");
    }

    Screen* screen = nullptr;
};

TEST_F(Guide, OnlyTheTouchThatIsPointedAtGetsThrough) {
    start([&](GuideScript& script) { script.click(1, screen->low).click(2, screen->high); });
    EXPECT_EQ(brightnessAt({100, 112}), 255);
    // 153 is 255 * 0.6, so the overlay darkens by 40 percent. The button that is pointed at stays
    // at 255.
    EXPECT_NEAR(brightnessAt({340, 240}), 153, 3);
    EXPECT_GT(find("m_pArrow").getScaleY(), 0);

    // The third tap lies 4 points to the right of the lower button, which is 60 wide around x =
    // 120.
    play("tap high\ntap 240,160\ntap 154,120");
    EXPECT_THAT(screen->tapped, IsEmpty());
    EXPECT_FALSE(isGuidePassed(kGuide, 1));

    // The second tap on low is swallowed, since the first one already moved the guide on to high.
    play("tap low\ntap low\n"
         R"(expect sent 2402 exactly {"StepID": 901, "ItemID": 1})");
    EXPECT_THAT(screen->tapped, ElementsAre("low"));
    EXPECT_LT(find("m_pArrow").getScaleY(), 0);

    play("tap high\nwait 0.5\nexpect unsent 2402\ntap low");
    EXPECT_THAT(screen->tapped, ElementsAre("low", "high", "low"));
    EXPECT_FALSE(ZNewbieGuide::isRuning());
}

TEST_F(Guide, AQuickClickFindsTheOverlayGoneWhenItsReleaseActs) {
    start([&](GuideScript& script) { script.click(1, screen->low).remove(); });
    // Starts as true, so the check below also fails if onTap is never called.
    bool wasRunning = true;
    screen->onTap = [&] { wasRunning = ZNewbieGuide::isRuning(); };
    play("tap low quick");
    EXPECT_THAT(screen->tapped, ElementsAre("low"));
    EXPECT_FALSE(wasRunning);
    EXPECT_TRUE(isGuidePassed(kGuide, 1));
}

TEST_F(Guide, ChatTypesWholeCharactersAndFramesItsTips) {
    start([&](GuideScript& script) { script.chat(1, 2).tip(2, screen->high); });
    // Samples the label 40 times over 0.8 seconds. unique then merges equal neighbours, leaving
    // each stage of the typing once; a letter cut between its bytes would appear as an extra
    // entry.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        shown.push_back(find<Label>("ZNewbieChatDialog[3]").getString());
        play("wait 0.02");
    }
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown, ElementsAre("", "ก", "กข", "กขค"));

    play("tap 240,160");
    EXPECT_TRUE(isGuidePassed(kGuide, 1));
    EXPECT_EQ(brightnessAt({340, 240}), 255);
    // The first tap only completes the line, so step 2 is not passed until the second. Neither tap
    // reaches the button that the tip frames.
    play("tap high\nwait 0.15\nexpect visible \"Second\"");
    EXPECT_FALSE(isGuidePassed(kGuide, 2));
    play("tap high\nwait 0.5");
    EXPECT_TRUE(isGuidePassed(kGuide, 2));
    EXPECT_FALSE(ZNewbieGuide::isRuning());
    EXPECT_THAT(screen->tapped, IsEmpty());
}

TEST_F(Guide, ARewardWaitsForItsOwnReply) {
    play("hold 2402");
    bool isOver = false;
    // Step 2 has the reward "0", so no request goes out for it and the only one sent is for step
    // 3.
    start([&](GuideScript& script) { script.reward(2).reward(3).call([&] { isOver = true; }); });
    play(R"(expect sent 2402 exactly {"StepID": 901, "ItemID": 3}
            expect unsent 2402)");
    const auto stray = make<ZDataRequest>(ActionId::ReportGuideStep);
    // One reply has the right guide but another item, the other the right item but another guide.
    // Both numbers must match before the step goes on.
    for (const Params& reply : {Params{{"StepID", kGuide}, {"ItemID", 1}}, {{"StepID", kOtherGuide}, {"ItemID", 3}}}) {
        stray->setResult(reply.get());
        notifications().post(notificationName(ActionId::ReportGuideStep), stray);
    }
    play("wait 0.2");
    EXPECT_FALSE(isOver);

    play(R"(release 2402
            until visible "You got Coins x500"
            until visible "You got Earth Bead x2")");
    EXPECT_TRUE(isOver);
    // Receiving a reward does not by itself mark the step as passed.
    EXPECT_FALSE(isGuidePassed(kGuide, 3));
}

TEST_F(Guide, NoStepLocksTheScreenForGood) {
    play(R"(reply 2402 {"ACTION_COM": 1})");
    // None of these steps can work: rows 7 to 9 do not exist, step 4 has no target, the target of
    // step 5 is removed below, and the reward is refused. The guide still has to reach its end.
    start([&](GuideScript& script) { script.chat(7, 9).click(4, nullptr).click(5, screen->low).reward(3); });
    screen->low->removeFromParent();
    play("until ZMessageBox");
    confirmBox();
    play("wait 1");
    EXPECT_FALSE(ZNewbieGuide::isRuning());
}

TEST_F(Guide, TheFirstDueRuleStartsAndCallsOutliveTheRemoval) {
    std::vector<int> ran;
    const auto note = [&](int rule) {
        return [&, rule](GuideScript& script) {
            // rule is captured by value because it is gone once note returns. A negative number
            // would show that the guide was still running when the call was made.
            script.chat(1).remove().call([&, rule] { ran.push_back(ZNewbieGuide::isRuning() ? -rule : rule); });
        };
    };
    // The first is already passed and the second has a false condition, so the third starts and
    // the fourth is not reached.
    EXPECT_TRUE(startFirstGuide(screen, {{kEnergyGuide, 1, true, note(1)},
                                         {kOtherGuide, 1, false, note(2)},
                                         {kGuide, 1, true, note(3)},
                                         {kOtherGuide, 1, true, note(4)}}));
    EXPECT_TRUE(isGuidePassed(kGuide));
    // Refused while another guide is running, and a refusal leaves no mark.
    EXPECT_FALSE(startGuide(screen, {kOtherGuide, 1, true, note(5)}));
    EXPECT_FALSE(isGuidePassed(kOtherGuide));

    play("wait 0.4");
    readOn();
    play("wait 0.2");
    EXPECT_THAT(ran, ElementsAre(3));
    // Step 1 has been passed and cannot start again, but the same guide may start from step 2.
    EXPECT_FALSE(startGuide(screen, {kGuide, 1, true, note(6)}));
    EXPECT_TRUE(startGuide(screen, {kGuide, 2, true, note(7)}));
}

TEST_F(Guide, TheServersListIsReconciledBothWays) {
    ZGameConfig::setConfig(kEnergyGuide, 0);
    ZNewbieGuide::log(kGuide);
    std::string known = "[999";
    for (const auto& row : ZNewbie::newbies) {
        // Names every guide except kGuide, plus 999, which has no rows. The list starts with 999
        // so that each further id can simply follow a comma.
        known += row.first == kGuide ? "" : "," + std::to_string(row.first);
    }
    ZNewbieGuide::updateLog(test::json(known + "]"));
    // A guide passed here but missing from the server's list is reported again. One that only the
    // server knows is marked as passed here, and the unknown 999 is ignored.
    play(R"(expect sent 2402 exactly {"StepID": 901, "ItemID": 1}
            expect unsent 2402)");
    EXPECT_TRUE(isGuidePassed(kEnergyGuide, 6));
    EXPECT_FALSE(isGuidePassed(999));
}

TEST_F(Guide, BuyingEnergyIsGuidedIntoTheQuestion) {
    ZGameConfig::setConfig(kEnergyGuide, 0);
    ZUserBag* bag = ZUserBag::getInstance();
    bag->setActiveBought(false);
    bag->setActive(3);
    // Three energy is still enough; at two the guide becomes due.
    EXPECT_FALSE(ZUIHelper::checkBuyActiveGuide(screen, screen->high));
    bag->setActive(2);
    ASSERT_TRUE(ZUIHelper::checkBuyActiveGuide(screen, screen->high));
    screen->onTap = [] { ZCommonErrorProcess::getInstance()->AddEnergy(); };

    play("wait 4\nshot guide-chat.png");
    readOn(3);
    play(R"(until visible "You got Gold x20")");
    readOn();
    // The tap on high opens the question. Cancel leaves the box standing, as the guide lets only
    // OK through.
    play(R"(tap high
            wait 1
            shot guide-question.png
            tap onCancelClick
            expect visible ZMessageBox
            tap onOkClick
            expect sent 504)");
    EXPECT_FALSE(ZNewbieGuide::isRuning());
}

TEST_F(Guide, TheFirstStartStoresTheAvatarAndTellsTheStory) {
    beginFirstStart();
    // A second call while the window is open.
    ZNewbieStart::showIfDue();
    // The refusal leaves the choice open: after the box is confirmed another avatar can be picked,
    // and the next request carries 6007 in place of 6006.
    play(R"(reply 2306 {"ACTION_COM": 1}
            tap onOKClick
            expect sent 2306 exactly {"Guide": 6006})");
    confirmBox();
    play("tap onSelectIconClick#1\nshot start-avatar.png");
    EXPECT_EQ(find("m_pLightBg").getPosition().x, 242);
    play(R"(tap onOKClick
            expect sent 2306 exactly {"Guide": 6007}
            expect sent commands/1033 {"EventId": 1}
            until visible ~"Long ago"
            expect played 105.mp3
            wait 2
            shot start-story.png
            until visible ~"same banner"
            until played 104.mp3
            wait 1.2
            shot start-duel.png
            until text m_pLastTipInfo "Your journey begins..."
            until sent commands/1033 {"EventId": 2}
            expect played 101.mp3
            wait 1)");
    EXPECT_EQ(ZWindow::current(), screen);
    EXPECT_TRUE(isGuidePassed(ZNewbieStart::kStoryGuide, 6));
}

TEST_F(Guide, ARefusedReplayEndsTheFirstStart) {
    beginFirstStart();
    play(R"(reply 1206 {"ACTION_COM": 1})");
    // The test posts the replay request itself instead of playing through the story. The refused
    // reply alone has to close the window and give the screen back.
    ZWindow::post(ZDataRequest::create(ActionId::WatchStageReplay, {}, false, false));
    play("until within 2 absent ZNewbieStart\nwait 1");
    EXPECT_EQ(ZWindow::current(), screen);
}

} // namespace
} // namespace game
