/*
 * Drives the main city from log-in onwards and checks what it shows for a given player and server
 * state: locked buildings, glowing marks, guides, chat lines, the notice ticker and the check-in
 * offer. The fixture logs in with a chosen UserInfo and later pushes changes to it, while some
 * tests write settings or the player model directly. Marks are looked up as tagged children of the
 * button or building they sit on. The layout test compares the boxes of nodes on a screen of 480
 * by 320.
 */
#include "game/account/assistant/ZAssistData.h"
#include "game/account/city/CityTags.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/ui/Glow.h"
#include "platform/controls/ScrollView.h"
#include "platform/render/NineSlice.h"
#include "platform/text/Label.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/play/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace game;

namespace {

class City : public test::GameTest {
protected:
    // The reply has to be set before the log-in steps run, since they fetch it. It keeps the stock
    // 301 answer and puts the given UserInfo in it; the doubled braces are fmt's escape for single
    // ones.
    void enter(std::string_view userInfo = "{}") {
        play(fmt::format(R"(reply 301 {{"$include": "301", "UserInfo": {}}}
                            include common/login.steps)",
                         userInfo));
    }
    // Sends UserInfo to a player who is already in the city, where enter() sets what the log-in
    // brings.
    void change(std::string_view userInfo) { play(fmt::format(R"(push 2309 {{"UserInfo": {}}})", userInfo)); }
    bool has(const std::string& target, int tag) { return find(target).childByTag(tag) != nullptr; }
};

TEST_F(City, BuildingsAndButtonsOpenUpWithThePlayersProgress) {
    enter(R"({"HeroInfo": {"Level": 7}, "MapList": [1011, 1021], "RCInfo": {"RCNum": 0}})");
    play(R"(expect disabled m_pBtnBuilding#103
            expect text m_pUnlockLabel#103 "Opens at Lv12"
            expect enabled m_pBtnBuilding#102
            expect text m_pUnlockLabel#102 ""
            expect text m_pHellName ""
            expect hidden m_pBtnMenu#206
            expect hidden m_pBtnMenu#209
            shot city-locked.png)");
    EXPECT_TRUE(has("m_pBtnBuilding#103", glow::kLockTag));
    EXPECT_EQ(find("m_pAnimaNode#103").getChildCount(), 0);
    // The button's place depends on progress: -165 here, while menu buttons 206 and 209 are
    // hidden, and -220 at level 28 below.
    EXPECT_EQ(find("m_pBtnMenu#214").getPosition(), (Point{-165, 0}));

    // The level goes straight into the model. The pushes after it carry an empty UserInfo, so what
    // changes on screen comes from the level and not from new server data.
    ZPlayer::currPlayer()->setLevel(28);
    change("{}");
    change("{}");
    play(R"(expect enabled m_pBtnBuilding#103
            expect text m_pUnlockLabel#103 ""
            expect text m_pHellName "Hell Tower")");
    EXPECT_FALSE(has("m_pBtnBuilding#103", glow::kLockTag));
    EXPECT_EQ(find("m_pAnimaNode#103").getChildCount(), 1);
    EXPECT_EQ(find("m_pBtnMenu#214").getPosition(), (Point{-220, 0}));
    EXPECT_EQ(find("m_pBtnMenu#212").getPosition(), (Point{0, -50}));
}

TEST_F(City, MarksFollowWhatTheServerReports) {
    enter(R"({"DemonC": 1, "TC": 1, "IAPPayInfo": {"PayBag": 0}, "MemberInfo": {"Rename": 0}})");
    const std::pair<const char*, int> marks[] = {{"m_pBtnMenu#212", glow::kNewTag},
                                                 {"m_pBtnMenu#213", glow::kNewTag},
                                                 {"m_pBtnMenu#205", glow::kAttentionTag},
                                                 {"m_pBtnMenu#209", glow::kAttentionTag}};
    // The wait is long enough for a status poll to pass, so the marks checked after it have to
    // survive the poll as well as the log-in.
    play("wait 31 fast\nexpect visible m_pGiftTag\nshot city-marks.png");
    EXPECT_TRUE(has("m_pBtnBuilding#301", glow::kNewTag));
    for (const auto& [target, tag] : marks) {
        EXPECT_TRUE(has(target, tag)) << target << ", after a status poll";
    }

    // Mail counts as new when its highest number exceeds the one last seen. With 3 seen, a MaxMID
    // of 3 clears the mark, and a MaxMID of 4 further down brings it back.
    ZGameConfig::setConfig(settings::kHighestMailSeen, 3);
    change(R"({"MailInfo": {"MaxMID": 3}, "RCInfo": {"RCNum": 0}})");
    for (const auto& [target, tag] : marks) {
        EXPECT_FALSE(has(target, tag)) << target;
    }

    play("tap m_pBtnMenu#205");
    EXPECT_FALSE(has("m_pBtns#9", glow::kAttentionTag));
    change(R"({"MailInfo": {"MaxMID": 4}})");
    EXPECT_TRUE(has("m_pBtns#9", glow::kAttentionTag));
}

TEST_F(City, WhatIsNewGlowsUntilItIsTapped) {
    enter();
    // Each button or building has its own setting, found by adding its tag to a common base; 1
    // means that it is still new.
    ZGameConfig::setConfig(settings::kNewMarkBase + city::kArena, 1);
    ZGameConfig::setConfig(settings::kNewMarkBase + city::kChat, 1);
    // The settings were written with the city already up, so the steps go to the main menu and
    // back before the marks are checked.
    play(R"(reply commands/1003 {"unread": 1}
            tap m_pBtnMenu#205
            tap onBackClick)");
    EXPECT_TRUE(has("m_pBtnMenu#207", glow::kAttentionTag));
    EXPECT_TRUE(has("m_pBtnMenu#201", glow::kNewTag));
    EXPECT_TRUE(has("m_pAnimaNode#103", glow::kNewTag));

    play("tap m_pBtnMenu#201\ntap m_pBtnBuilding#103");
    EXPECT_FALSE(has("m_pBtnMenu#201", glow::kNewTag));
    EXPECT_FALSE(has("m_pAnimaNode#103", glow::kNewTag));
    // The tap has to clear the stored setting along with the glow, or the mark would return on the
    // next visit.
    EXPECT_EQ(ZGameConfig::getIntValue(settings::kNewMarkBase + city::kArena), 0);
}

TEST_F(City, TheAssistantShowsTheFeastAndWhatIsLeftToDo) {
    // The clock is fixed before the log-in. With an empty 2310 reply the m_pAssiTag stays hidden
    // while button 211 already glows, so the two marks do not depend on each other.
    play(R"(flags --time 2024-03-06T05:30
            reply 2310 {}
            include common/login.steps
            wait 3.1
            expect hidden m_pAssiTag)");
    EXPECT_TRUE(has("m_pBtnMenu#211", glow::kAttentionTag));
    play(R"(push 2310 {"$include": "2310"}
            until within 3.1 visible m_pAssiTag)");

    ZAssistData& data = *ZAssistData::getInstance();
    // Data that holds one section leaves the others as they were: the rank of 50 and the single
    // dungeon still come from the earlier push.
    data.ParseData(test::json(R"({"Friend": {"Accept": 0}})"));
    EXPECT_EQ(data.hell.rank, 50);
    EXPECT_EQ(data.dungeons.size(), 1U);
    // Sets the player's level and asks again. The level stays set after the call, so each check
    // replaces that of the one before.
    const auto hasStuffAt = [&data](int level) {
        ZPlayer::currPlayer()->setLevel(level);
        return data.hasStuffToDo();
    };
    EXPECT_FALSE(hasStuffAt(11));
    EXPECT_TRUE(hasStuffAt(12));
    // With the friends dealt with, something was left to do from level 12. Once the ladder has no
    // battles left either, the next thing to do needs level 28, so 27 is no longer enough.
    data.ParseData(test::json(R"({"Ladder": {"BattleNum": 0}})"));
    EXPECT_FALSE(hasStuffAt(27));
    EXPECT_TRUE(hasStuffAt(28));
}

TEST_F(City, TheFirstGuideThatIsDueStartsAndBringsItsBuildingIntoView) {
    enter();
    const auto& scenery = find<ScrollView>("m_pScrollView");
    // Leaves the city, resets the given guides to 0 so that they are due again, and returns. The
    // reset happens while the city is away because a guide that is due starts on the way back in.
    const auto comeBackWithout = [this](std::initializer_list<int> guides) {
        play("tap m_pBtnMenu#205");
        for (const int guide : guides) {
            ZGameConfig::setConfig(guide, 0);
        }
        play("tap ZMainMenu/onBackClick");
    };
    comeBackWithout({215});
    // Each entry is the end of one page of the guide. The steps wait for those words before
    // tapping, so a tap is not spent on a page that is still coming up.
    for (const char* lineEnd : {"your list.", "waiting for you.", "is served."}) {
        play(fmt::format("until visible ZNewbieGuide/~\"{}\"\nwait 0.5\ntap 240,100", lineEnd));
    }
    play("until absent ZNewbieGuide");
    EXPECT_EQ(scenery.getContentOffset().x, -310);

    // Both guides are due now and 203 goes first: the scenery moves to -620, its building, and not
    // to -310, where 215 took it above.
    comeBackWithout({203, 215});
    play("expect visible ZNewbieGuide");
    EXPECT_EQ(scenery.getContentOffset().x, -620);
}

// The part of a node and what it holds that lies on the screen.
Rect shownBox(const Node& node) {
    Rect box = node.getWorldBox();
    // Joins the node's box with those of its visible direct children, since a label or icon may
    // stick out of its parent. Deeper descendants are not looked at.
    for (const Node* child : node.getChildren()) {
        if (child->isShown()) {
            const Rect inner = child->getWorldBox();
            const Point low{std::min(box.left(), inner.left()), std::min(box.bottom(), inner.bottom())};
            const Point high{std::max(box.right(), inner.right()), std::max(box.top(), inner.top())};
            box = {low, {high.x - low.x, high.y - low.y}};
        }
    }
    // Clips the result to the screen: a box from x 460 to 500 keeps 20 of its 40 units, and one
    // wholly outside cannot overlap a button.
    return box.intersection({{}, {480, 320}});
}

// Cuts a quarter off each side. A box at (100, 100) of 80 by 40 becomes one at (120, 110) of 40 by
// 20, so a button may touch the rim of a building's picture but not its middle.
Rect middleHalf(Rect box) {
    return {box.origin + Point{box.size.width / 4, box.size.height / 4}, {box.size.width / 2, box.size.height / 2}};
}

TEST_F(City, NoButtonAlongTheEdgesCoversABuildingInAnyOfTheThreeViews) {
    enter();
    auto& scenery = find<ScrollView>("m_pScrollView");
    std::vector<std::pair<std::string, const Node*>> buttons{{"m_pBtnPP", &find("m_pBtnPP")}};
    for (int tag = city::kFirstMenuButton; tag <= city::kLastMenuButton; ++tag) {
        const std::string name = fmt::format("m_pBtnMenu#{}", tag);
        buttons.emplace_back(name, &find(name));
    }
    for (const float share : {0.0F, 0.5F, 1.0F}) {
        // The minimum offset is the far end of the scenery, so the shares 0, 0.5 and 1 give its
        // start, middle and end. Rounding keeps the middle on a whole unit.
        scenery.setContentOffset({std::round(scenery.getMinOffset().x * share), 0});
        for (int tag = city::kFirstBuilding; tag <= city::kLastBuilding; ++tag) {
            const Node& plate = *find(fmt::format("m_pUnlockLabel#{}", tag)).getParent();
            const std::pair<const char*, Rect> parts[] = {
                {"plate", shownBox(plate)},
                {"picture",
                 middleHalf(find(fmt::format("m_pBtnBuilding#{}", tag)).getWorldBox()).intersection({{}, {480, 320}})}};
            for (const auto& [part, box] : parts) {
                for (const auto& [name, button] : buttons) {
                    // Hidden buttons are skipped here and not when the list is built, so
                    // visibility is read anew for each comparison.
                    if (button->isShown()) {
                        EXPECT_EQ(box.intersection(shownBox(*button)).size, Size{})
                            << name << " covers the " << part << " of building " << tag << " at " << share;
                    }
                }
            }
        }
    }
}

TEST_F(City, ChatLinesFadeAfterFiveSecondsAndComeBackWithTheNext) {
    enter();
    const auto& first = find<Label>("m_pChatLab#0");
    const auto& shade = find<NineSlice>("m_miniNode");
    play(R"(expect hidden m_miniNode
            command 2004 {"CHAT_TYPE": 0, "User": "Malee", "Data": "Anyone for the ladder?"}
            expect contains m_pChatLab#0 "Anyone for the ladder?"
            expect visible m_miniNode
            wait 3.5)");
    // The line is still opaque after 3.5 seconds and gone after 5.5, which puts the fade around
    // the fifth second.
    EXPECT_EQ(first.getOpacity(), 255);
    EXPECT_GT(shade.getContentSize().width, first.getContentSize().width);
    play("wait 2");
    EXPECT_EQ(first.getOpacity(), 0);
    EXPECT_EQ(shade.getOpacity(), 0);
    play(R"(command 2004 {"CHAT_TYPE": 0, "User": "Niran", "Data": "Count me in"}
            expect contains m_pChatLab#1 "Count me in"
            shot city-chat.png)");
    EXPECT_EQ(first.getOpacity(), 255);
    EXPECT_EQ(shade.getOpacity(), 255);
}

TEST_F(City, NoticesRunThroughTheTickerOneAfterTheOther) {
    enter();
    const auto& ticker = find<ScrollView>("m_pNotifScroll");
    play(R"(until within 31 visible m_pNotifScroll/~"Welcome")");
    const float start = ticker.getContentOffset().x;
    play("wait 2");
    // The text runs left at 30 units a second, so the offset drops by 60 in two. The tolerance of
    // 1.5 units is worth 0.05 seconds.
    EXPECT_NEAR(start - ticker.getContentOffset().x, 60, 1.5);
    play(R"(until visible m_pNotifScroll/~"Malee"
            expect absent ~"Welcome"
            until visible m_pNotifScroll/~"Somchai"
            until hidden m_pNotifInfo)");
}

TEST_F(City, TheCheckInIsOfferedOnlyWithARewardDueAndATable) {
    // The pushes that normally follow the log-in are emptied, so that the check-in table does not
    // arrive by itself. The table sent next has no days, and the window must stay away although
    // the log-in reported a DC of 1.
    play(R"(reply pushes/301 {}
            reply 301 {"$include": "301", "DC": 1}
            include common/login.steps
            push 666003 {"Daily": []}
            wait 1)");
    EXPECT_EQ(ZPlayer::currPlayer()->getHasDailyGet(), 0);
    play(R"(expect absent ZCheckinWindow
            push 666003 {"$include": "pushes/301#666003", "DC": 1, "UserInfo": {}}
            until within 1 ZCheckinWindow)");
}

} // namespace
