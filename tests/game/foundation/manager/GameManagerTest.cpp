/*
 * Runs whole game sessions from short play scripts and checks the manager's state together with
 * the commands and actions that leave the game. A script sets the replies, lets time pass and says
 * what must have been sent, while the test calls the manager directly for logins and restarts.
 * Where the order of sending matters, a Wiretap is put in front of the scripted side and its log
 * is compared number by number. Further tests cover screen geometry, polling, refused logins and
 * messages pushed by the server.
 */
#include "Classes/app/ScreenData.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLanguage.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/scene/Director.h"
#include "tests/support/GameFixture.h"
#include "tests/support/play/Session.h"

#include <set>

namespace game {
namespace {

using testing::ElementsAre;

/// Stands between the game and the scripted side, and keeps the order of commands and actions.
class Wiretap : public JavaSide {
public:
    // Install order matters: the member initializer of m_scripted runs before this body, so it
    // still sees the earlier side.
    Wiretap() { install(this); }
    ~Wiretap() override { install(m_scripted); }

    std::optional<JavaValue> callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override {
        // Commands and actions share one log, told apart by their numbers alone. The call is
        // passed on unchanged, so scripts work as they do without the tap.
        if (const std::string_view name = method.name; name == "nativeInvoke" || name == "PostRequest") {
            m_numbers.push_back(arguments[0].asInt());
        }
        return m_scripted->callStatic(method, arguments);
    }

    /// The calls so far that are among `ofInterest`.
    std::vector<int> take(const std::set<int>& ofInterest) {
        std::erase_if(m_numbers, [&](int number) { return !ofInterest.contains(number); });
        return std::exchange(m_numbers, {});
    }

private:
    JavaSide* m_scripted = getInstalled();
    std::vector<int> m_numbers;
};

class GameManager : public test::GameTest, public Listener {};

TEST_F(GameManager, GoesFromTheSplashToTheRunningGameAndBack) {
    // Comes before the Wiretap, which wraps whatever side is installed at the moment it is built.
    getSession();
    Wiretap wiretap;
    play("wait 2.9\nexpect unsent commands/1019");
    EXPECT_FALSE(manager().isResLoaded() || director().isShowingStatistics());
    EXPECT_EQ(director().getFrameInterval(), 1.0 / 30);
    // Holding action 301 freezes the login halfway, so the Starting state can be observed before
    // the release. The reply overrides fields of the stock one: a server clock 500 seconds ahead,
    // and numbers sent as text that must still be read as numbers.
    play(R"(expect sent java/initialize {"BundleID": "com.dunmo.vokratw"}
            expect sent commands/1016 exactly {"Enable": 0}
            hold 301
            reply 301 {"$include": "301", "STime": "$now+500", "Uni4": 4, "DemonActSecond": "0.5", "TFSecond": "7"})");
    passSplash();
    play("expect played 101.mp3");

    manager().login();
    play("until sent 301");
    EXPECT_EQ(manager().getState(), GameState::Starting);
    EXPECT_FALSE(manager().HasLogin());
    play("release 301\nwait 1");
    EXPECT_EQ(manager().getState(), GameState::Running);
    EXPECT_TRUE(CrossDelegate::HasLogin() && manager().isCanShowNews());
    // ElementsAre fixes both order and count, so a repeated or misplaced command fails here as
    // well.
    EXPECT_THAT(wiretap.take({1016, 1019, 1007, 301, 1020, 1030, 1004, 1000, 2307, 2310}),
                ElementsAre(1016, 1019, 1007, 301, 1020, 1030, 1004, 1000, 2307, 2310));
    EXPECT_EQ(ZGameTime::getServerTime() - ZGameTime::getLocalTime(), 500);
    EXPECT_EQ(ZGameConfig::Uni4, 4);
    EXPECT_EQ(ZUserBag::getInstance()->getMonsterAtkListDelta(), 1.5F);
    EXPECT_EQ(ZGameConfig::GhostListRefreshSecond, 7);
    EXPECT_EQ(ZPlayer::currPlayer()->getLevel(), 42);

    play("forget\nnotice -14\nwait 130 fast\nexpect sent commands/1030 {\"enter\": 0}\nexpect sent java/closeSocket");
    // The polling actions 2307 and 2310 are asked for but not expected: 130 seconds pass after the
    // logout without either.
    EXPECT_THAT(wiretap.take({1030, 1001, 1005, 2307, 2310}), ElementsAre(1030, 1001, 1005));
    EXPECT_EQ(manager().getState(), GameState::LoggedOut);
    EXPECT_FALSE(manager().HasLogin());
    EXPECT_EQ(ZPlayer::currPlayer()->getLevel(), 0);
    EXPECT_EQ(manager().getGameShowLayer()->getChildCount(), 0);

    // A second login on the same manager must get through, which shows that the logout left
    // nothing behind that blocks it.
    manager().login();
    play("until sent commands/1030 {\"enter\": 1}");
    EXPECT_EQ(manager().getState(), GameState::Running);
}

// One surface in pixels with the values expected for it. Design sizes are in points, with the
// height fixed at 320, while viewStart is in pixels.
struct Geometry {
    std::string_view surface;
    bool isRetina;
    float designWidth;
    Point rootStart;
    Point viewStart;
    float scale;
};

class ScreenGeometry : public test::GameTest, public testing::WithParamInterface<Geometry> {};

TEST_P(ScreenGeometry, FitsTheSurface) {
    const Geometry& expected = GetParam();
    play(fmt::format("flags --size {}\nwait 0.1", expected.surface));
    EXPECT_EQ(manager().isRetina(), expected.isRetina);
    EXPECT_EQ(director().getContentScale(), expected.isRetina ? 2 : 1);
    EXPECT_EQ(manager().getScreenSize(), (Size{expected.designWidth, 320}));
    EXPECT_EQ(ZRootScene::isAddSlib, expected.designWidth > 480);
    EXPECT_EQ(ZGameManager::scalePoint({}), expected.rootStart);
    // Compared by distance with a tolerance, as 85.333 is a rounded third.
    EXPECT_NEAR((ZGameManager::getOSViewStartPosition() - expected.viewStart).length(), 0, 0.01);
    EXPECT_EQ(currentScreenData()->scale, expected.scale);
}

// For 1136x640 the retina scale of 2 gives 568 points, 88 more than 480, so the root starts at 44
// points and the view at 88 pixels. At 1016x640 the design stays 480 wide, or 960 pixels, and half
// of the remaining 56 is 28. For 2048x1536 the width sets a factor of 4.267, the height takes
// 1365.33 pixels, and half the rest is 85.33. The surface text also serves as the test name, where
// letters and digits are allowed.
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, ScreenGeometry,
                         testing::Values(Geometry{"720x480", false, 480, {}, {}, 1},
                                         Geometry{"1016x640", true, 480, {}, {28, 0}, 1},
                                         Geometry{"1136x640", true, 568, {44, 0}, {88, 0}, 1},
                                         Geometry{"2048x1536", true, 480, {}, {0, 85.333F}, 2}),
                         [](const auto& test) { return std::string(test.param.surface); });

TEST_F(GameManager, PollsEveryTickInTheCityAndEveryOtherUnderAWindow) {
    logIn();
    Wiretap wiretap;
    // A count of 0 means that no window covers the city. Four 2307 in 120 seconds make a tick of
    // 30 seconds; with one layer open two are left, while 2310 comes once in both cases.
    manager().onRootLayerCountChanged(0);
    play("wait 120 fast\nexpect sent commands/1029 {\"show\": 1}");
    EXPECT_THAT(wiretap.take({2307, 2310}), ElementsAre(2307, 2307, 2307, 2307, 2310));
    manager().onRootLayerCountChanged(1);
    play("wait 120 fast\nexpect sent commands/1029 {\"show\": 0}");
    EXPECT_THAT(wiretap.take({2307, 2310}), ElementsAre(2307, 2307, 2310));

    play("away 600\nkey back");
    // Command 1030 is in the set but not in the expected order, so coming back after the long
    // absence must not send it.
    EXPECT_THAT(wiretap.take({1005, 1001, 301, 1030, 1004, 1000, 1031}),
                ElementsAre(1005, 1001, 301, 1004, 1000, 1031));
}

TEST_F(GameManager, ARefusedPlayerEndsInABoxThatLeadsBack) {
    logIn();
    // Starts the game against the given reply to 301, closes the box that follows and returns its
    // text. The script is told to forget first, so that the checks after a call see what this
    // refusal sent and not an earlier one.
    const auto refuse = [&](std::string_view reply) {
        play(fmt::format("forget\nreply 301 {}", reply));
        manager().startGame(); // as a new session does: one that has ended takes no player's data
        std::string message = confirmBox();
        play("expect sent commands/1030 {\"enter\": 0}\nwait 1");
        return message;
    };
    // A dash scripts a missing answer, which is reported as error 100.
    EXPECT_EQ(refuse("-"), ZLanguage::getError(100));
    play(R"(expect sent commands/1020 {"Type": 2, "Param": 100})");
    EXPECT_EQ(refuse(R"({"ACTION_COM": 10008})"), ZLanguage::getError(10008));
    play(R"(expect sent java/VisitWeb {"URL": "https://tovra.example/download"})");

    // The address is 422 characters long and must arrive uncut. It comes from the reply and takes
    // the place of the default one used in the case before.
    const std::string longAddress = "https://store.example/" + std::string(400, 'a');
    refuse(fmt::format(R"({{"ACTION_COM": 10008, "ClientURL": "{}"}})", longAddress));
    play(fmt::format("expect sent java/VisitWeb {{\"URL\": \"{}\"}}\nexpect unsent commands/1020", longAddress));
}

TEST_F(GameManager, TheOutcomesOfALogIn) {
    logIn();
    play("notice -12 {\"STATE\": 0}\nexpect sent commands/1025");
    EXPECT_EQ(confirmBox(), text("ZSYS_EXCEPTION"));
    play("notice -12 {\"STATE\": 3}\nexpect sent commands/1025");
    EXPECT_EQ(confirmBox(), text("ZSYS_ACC_FORBID"));
    // Code 2012 shows its text from the error table and sends no 1025. The next notice brings its
    // own ExtraInfo, which is shown as it stands, and there 1025 is sent.
    play("notice -4 {\"ACTION_COM\": 2012}\nexpect unsent commands/1025");
    EXPECT_EQ(confirmBox(), ZLanguage::getError(2012));
    play("notice -4 {\"ACTION_COM\": 7, \"S\": 1, \"ExtraInfo\": \"No\"}\nexpect sent commands/1025");
    EXPECT_EQ(confirmBox(), "No");

    play("notice -9\nexpect sent commands/1023");
    EXPECT_EQ(confirmBox(), text("ZSYS_ACC_KICKED"));
    EXPECT_EQ(manager().getState(), GameState::LoggedOut);

    play("reply commands/1028 {\"result\": 1}");
    // Starts from the logged out state the kick has left, and follows the login through to the
    // running game.
    EXPECT_TRUE(CrossDelegate::SNSLogin(true, true));
    play(R"(expect sent commands/1024 exactly {"Fake": 1, "Guest": 1}
            until sent java/login {"Fake": true}
            until sent commands/1030 {"enter": 1})");
}

TEST_F(GameManager, ReadsTheServersOwnMessages) {
    logIn();
    std::vector<std::string> heard;
    for (const std::string name : {"GhostMeet", "2102", "userlogin"}) {
        // The name is captured by copy because the loop variable is gone by the time a
        // notification arrives. A payload without a Mark adds an empty string, so it is heard as
        // the bare name.
        observe(name,
                [&heard, name](Object* payload) { heard.push_back(name + DataView(payload)["Mark"].asString()); });
    }
    play(R"(push 2307 {"WareHouseInfo": {"Active": 3, "ActiveWaitTime": 9}}
            push 2309 {"Msg": "Maintenance at noon"})");
    EXPECT_EQ(ZUserBag::getInstance()->getActive(), 3);
    EXPECT_EQ(ZUserBag::getInstance()->getActiveWaitTime(), 9);
    EXPECT_EQ(confirmBox(), "Maintenance at noon");

    // Known numbers are posted under a name or under the number itself: 1001 is heard as GhostMeet
    // and 2102 as 2102. Data is taken by its keys too, as UserInfo reaches the player although it
    // comes under 4242.
    play(R"(push 1001 {"Mark": "!"}
            push 2102 {"Mark": "!", "Achieve": []}
            push 666003 {"Daily": [1, 1, 50]}
            push 4242 {"UserInfo": {"RCInfo": {"RCNum": 9}}})");
    EXPECT_THAT(heard, ElementsAre("GhostMeet!", "2102!", "userlogin"));
    EXPECT_EQ(ZCheckInConfig::checkinList.size(), 1);
    EXPECT_EQ(ZPlayer::currPlayer()->getRewardNum(), 9);
}

} // namespace
} // namespace game
