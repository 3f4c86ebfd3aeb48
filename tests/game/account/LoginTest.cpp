/*
 * Covers the way from the title screen into the city: repeated log-ins, accepted terms, a lost
 * connection, and the download of newer resources. For the download, a local server publishes
 * versions, and the 301 reply with ACTION_COM 10007 sends the game to the update window. The later
 * tests first install a bad title layout in a temporary data directory, then start the game on it
 * and expect the package's own copy to be used instead.
 */
#include "Classes/update/UpdateManagerImp.h"
#include "game/foundation/config/ZGameConfig.h"
#include "platform/files/Configuration.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileUtils.h"
#include "platform/text/Label.h"
#include "tests/support/Eventually.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/UpdateServer.h"
#include "tests/support/play/Session.h"
#include "tools/pack/frame/Files.h"
#include "tools/pack/layout/LayoutCompiler.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

using Login = test::GameTest;

TEST_F(Login, TheFirstTitleScreenRepeatsAMessengerLogInWithoutTheTerms) {
    play("wait 1");
    // The stored type alone brings the log-in about, with no tap on the title: 1 is repeated as
    // Guest 0, and 2, in the next test, as Guest 1.
    ZGameConfig::setConfig("hasLastLoginType", "1", true);
    play(R"(until ZMainCityWindow
            expect sent commands/1024 {"Guest": 0})");
}

TEST_F(Login, TheFirstTitleScreenRepeatsAGuestLogIn) {
    play(R"(reply commands/1024 {"result": 0}
            wait 1)");
    ZGameConfig::setConfig("hasLastLoginType", "2", true);
    play(R"(until ZMainCityWindow
            expect sent commands/1024 {"Guest": 1})");
}

TEST_F(Login, TermsThatTheDeviceHasAcceptedAreNotShown) {
    passSplash();
    ZGameConfig::setConfig("LineAccountUsedAgree", "1", true);
    // There is no tap on onOkClick between the two steps. Where the terms are shown, as in the
    // update test below, that tap is needed to go on.
    play("tap m_pLine\nuntil ZMainCityWindow");
}

TEST_F(Login, ANetworkFailureLeadsBackToTheTitleAndInAgain) {
    play("include common/login.steps");
    // Reports the failure to the manager directly. Running the log-in steps a second time shows
    // that the title is usable again afterwards.
    manager().onNetworkFailed();
    EXPECT_EQ(confirmBox(), "The connection to the server was lost.");
    play("include common/login.steps");
}

TEST_F(Login, StaleResourcesAreDownloadedAfterARetryAndThePlayerLogsInAgain) {
    test::UpdateServer server;
    play(R"(reply 301 {"ACTION_COM": 10007}
            until ZLoginMainWindow
            tap m_pLine
            tap onOkClick
            until ZMessageBox)");
    // The address has to be in place before the box is confirmed, as that starts the update. The
    // server has published nothing yet, so the first attempt fails and offers the retry.
    Configuration::getInstance().set("update.url", server.checkUrl());
    play(R"(tap onOkClick
            until contains m_pLabelMessage "The download failed"
            expect hidden m_pLoadingLabel
            shot update.png)");

    server.publish({"1.9.0", {{"/pack.zip", {{"config/news.txt", "fresh"}}}}});
    // A play step would wait for the whole transfer.
    server.setDelivery("/pack.zip", test::UpdateServer::Delivery::Held);
    find<ZMessageBox>("ZMessageBox").onOkClick();
    const auto& progress = find<Label>("m_pLoadingLabel");
    // Frames are run by hand until the progress label shows, because the transfer cannot finish
    // before release().
    EXPECT_TRUE(test::eventually([&] { return getSession().getDevice().runFrame() && progress.isVisible(); }));
    // Matches 1 to 5 and 10 to 59 percent: the held download has begun but is well short of its
    // end.
    EXPECT_THAT(progress.getString(), testing::MatchesRegex("Downloading: [1-5][0-9]?%"));
    server.release();

    play(R"(until contains m_pLabelMessage "up to date"
            tap onOkClick
            expect absent ZUpdateWindow
            include common/login.steps
            expect sent 301 {"ClientVersion": "1.9.0"})");
    EXPECT_EQ(FileUtils::getInstance().readText("config/news.txt"), "fresh");
}

/// What the update of an earlier run installed in `data` as the title's layout, at version 1.8.0.
void installTitle(test::UpdateServer& server, const test::TempDir& data, const std::string& layout) {
    // The roots must point at `data` before the update runs, as that is where it installs. The
    // game is later started on the same directory with --data-dir and finds version 1.8.0 there.
    FileUtils::setRoots(test::contentDir().string(), data.path().string());
    server.publish({"1.8.0", {{"/title", {{"LoginMainWindowTL.ccbi", layout}}}}});
    zolta::UpdateManagerImp earlier;
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(earlier.checkVersion(server.checkUrl(), 1, 110, 0, 0));
    ASSERT_TRUE(test::eventually([&] { return earlier.state() == zolta::UM_STATE::Done; }));
}

TEST_F(Login, ALayoutThatAnUpdateDamagedLetsTheTitleComeUpAndTheNextUpdateReplacesIt) {
    test::UpdateServer server;
    const test::TempDir data;
    const std::string title =
        engine::readFileText(test::contentDir() / "layout/iphone/LoginMainWindowTL_iphone.ccbi").value();
    // Half of the real layout is a file that exists but cannot be read to its end. Version 1.9.0
    // then publishes the whole one.
    installTitle(server, data, title.substr(0, title.size() / 2));
    server.publish({"1.9.0", {{"/title", {{"LoginMainWindowTL.ccbi", title}}}}});
    Configuration::getInstance().set("update.url", server.checkUrl());
    // The mistake has to be allowed because the damaged layout is sure to log one. The client
    // still reports 1.8.0: falling back to the package's title does not undo the installed
    // version.
    play(fmt::format(R"(flags --data-dir {}
            allow-mistake "LoginMainWindowTL"
            reply 301 {{"ACTION_COM": 10007}}
            until ZLoginMainWindow
            expect logged "own copy of the layout LoginMainWindowTL.ccbi"
            tap m_pLine
            tap onOkClick
            until ZMessageBox
            tap onOkClick
            until contains m_pLabelMessage "up to date"
            expect sent 301 {{"ClientVersion": "1.8.0"}})",
                     data.path().string()));
    // Capturing starts after the download, so the mistake logged for the damaged layout is not
    // counted and the repaired title has to load without one.
    const test::LogCapture log;
    play(R"(tap onOkClick
            include common/login.steps
            expect sent 301 {"ClientVersion": "1.9.0"})");
    EXPECT_THAT(log.lines(engine::Severity::Mistake), testing::IsEmpty());
    EXPECT_EQ(engine::readFileText(zolta::UpdateManager::sharedInstance()->pathForName("LoginMainWindowTL.ccbi")),
              title);
}

struct BrokenTitle {
    const char* from; ///< In the title's layout source, replaced by `to`.
    const char* to;
    const char* mistake;
    const char* name; ///< Of the case.
};

class DownloadedTitle : public test::GameTest, public testing::WithParamInterface<BrokenTitle> {};

TEST_P(DownloadedTitle, ThatTheTitleCannotServeGivesWayToThePackagesCopy) {
    const fs::path sources = test::sourceDir() / "sample/layouts";
    pack::Templates templates;
    templates.addShared(pack::parseElements(pack::readFile(sources / "shared/style.xml"), "style.xml"));
    std::string xml = pack::readFile(sources / "account/LoginMainWindowTL.xml");
    // Replaces the first match alone. Without the assertion, a change to the layout source could
    // leave nothing to replace, and the case would no longer test a broken title.
    const auto place = xml.find(GetParam().from);
    ASSERT_NE(place, std::string::npos);
    xml.replace(place, std::string_view(GetParam().from).size(), GetParam().to);

    test::UpdateServer server;
    const test::TempDir data;
    installTitle(server, data, pack::compileLayout(xml, "LoginMainWindowTL.xml", templates));
    play(fmt::format(R"(flags --data-dir {}
            allow-mistake "LoginMainWindowTL"
            until ZLoginMainWindow
            expect logged "{}"
            expect logged "own copy of the layout LoginMainWindowTL.ccbi"
            include common/login.steps)",
                     data.path().string(), GetParam().mistake));
}

// Each mistake is quoted inside a play step, so its own quotation marks carry a backslash that has
// to reach the step: \\\" in the literal becomes \" there.
INSTANTIATE_TEST_SUITE_P(
    Login, DownloadedTitle,
    testing::Values(
        BrokenTitle{R"(<value name="m_pEnter")", "<value", "m_pEnter\\\" (ZRichLabelTTF) is missing", "LackingAMember"},
        BrokenTitle{R"(<note name="m_pVersion")", R"(<sprite name="m_pVersion")",
                    "is a ZRichSprite, not the ZRichLabelTTF that its member takes", "WithAMemberOfTheWrongType"},
        BrokenTitle{R"(<note name="m_pVersion")", R"(<note class="ZTickerLabel" name="m_pVersion")",
                    "there is no loader for the class \\\"ZTickerLabel\\\"", "NamingAClassWithoutALoader"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
