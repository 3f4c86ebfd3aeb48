/*
 * Launches the application with a game that notes each call it gets, and checks the order of those
 * notes and of the calls to the Java side. Taking the notes also empties them, so each expectation
 * covers only what happened since the last one. Further tests cover a lost graphics context,
 * screen geometry, localized strings, the choice of screen data and the checksum.
 */
#include "Classes/app/LocaleStrings.h"
#include "Classes/clock/ZTimerManager.h"
#include "Classes/layers/ZRootLayer.h"
#include "Classes/layers/ZUILayer.h"
#include "Classes/update/UpdateManager.h"
#include "jni/runframe/Natives.h"
#include "jni/runframe/Renderer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Notifications.h"
#include "platform/core/String.h"
#include "tests/support/FrameworkFixture.h"
#include "tests/support/PlayFixture.h"

namespace zolta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Application = test::FrameworkTest;

TEST_F(Application, LaunchesInOrderAndPassesOnTheKeys) {
    EXPECT_THAT(launch(), ElementsAre("director", "loaders", "game"));
    EXPECT_EQ(engine::director().getRunningScene(), &scene());
    EXPECT_EQ(game.getUILayer(), scene().getUILayer());
    EXPECT_EQ(scene().getUILayer()->getContentSize(), (engine::Size{480, 320}));
    EXPECT_TRUE(engine::director().isShowingStatistics());

    engine::keys().press(engine::Key::Back);
    engine::keys().press(engine::Key::Menu);
    EXPECT_THAT(game.takeNotes(), ElementsAre("back", "menu"));
}

TEST_F(Application, StartsTheGameAtAFrameAfterTheListOfDownloadsHasBeenRead) {
    ASSERT_TRUE(ZApplication::launch([this] { return &game; }));
    EXPECT_THAT(game.takeNotes(), ElementsAre("director")) << "no resource name resolves before the list is read";
    // Nor do the keys and the Java side reach a game that has not started.
    engine::keys().press(engine::Key::Back);
    // Early input is dropped, not queued: neither this command nor the key above shows up in the
    // notes once the game has started.
    natives::command(7, "early");
    natives::startGame();
    EXPECT_EQ(log.count("commandToNative came before the launch and is ignored"), 1);
    EXPECT_EQ(log.count("startGameToNative came before the launch and is ignored"), 1);
    ASSERT_TRUE(test::eventually([] { return UpdateManager::sharedInstance()->isListRead(); }));
    // Reading the list does not start the game by itself; the next frame does.
    wait(kFrame);
    EXPECT_THAT(game.takeNotes(), ElementsAre("loaders", "game"));
    natives::command(7, "later");
    EXPECT_THAT(game.takeNotes(), ElementsAre("command 7"));
}

TEST_F(Application, DoesNotStartWithoutAGame) {
    EXPECT_FALSE(ZApplication::launch([] { return nullptr; }));
    EXPECT_EQ(log.count("Game Delegate should not be NULL..."), 1);
    EXPECT_FALSE(ZApplication::getInstance());
}

TEST_F(Application, ComesBackWithTheSocketOrAsksForANewLogIn) {
    launch();
    ZApplication& application = *ZApplication::getInstance();
    // Without a stay in the background before it, coming to the foreground asks for a new log-in.
    application.enterForeground();
    EXPECT_THAT(game.takeNotes(), ElementsAre("relogin", "scissors", "foreground"));

    std::vector<engine::AudioEvent::Kind> audio;
    engine::AudioEngine::getInstance().setObserver(
        [&](const engine::AudioEvent& event) { audio.push_back(event.kind); });
    // Spends the given time in the background and returns the Java methods called from leaving to
    // coming back. The timers must be paused for just that time.
    const auto javaCallsOfStay = [&](std::chrono::seconds time) {
        javaCalls.clear();
        application.enterBackground();
        EXPECT_TRUE(ZTimerManager::getInstance()->getPaused());
        engine::Clock::advance(time);
        application.enterForeground();
        EXPECT_FALSE(ZTimerManager::getInstance()->getPaused());
        std::string methods;
        for (const JavaCall& call : javaCalls) {
            methods += call.method + " ";
        }
        return methods;
    };
    EXPECT_EQ(javaCallsOfStay(180s), "closeSocket ");
    EXPECT_THAT(game.takeNotes(), ElementsAre("background", "scissors", "foreground"));
    using enum engine::AudioEvent::Kind;
    EXPECT_THAT(audio, ElementsAre(PauseMusic, PauseEffects, ResumeMusic, ResumeEffects));

    game.setHasLogin(true);
    EXPECT_EQ(javaCallsOfStay(180s), "closeSocket connectWithSocket ");
    game.takeNotes();
    // The limit is inclusive: after 180 s the socket is connected again, while one second more
    // asks for a new log-in instead. Without a log-in neither happens after 180 s.
    EXPECT_EQ(javaCallsOfStay(181s), "closeSocket ");
    EXPECT_THAT(game.takeNotes(), ElementsAre("background", "relogin", "scissors", "foreground"));
    // The observer writes to a local vector, so it must be gone before this function returns.
    engine::AudioEngine::getInstance().setObserver({});
}

using LostContext = test::PlayTest;

TEST_F(LostContext, IsAnnouncedWithoutASecondLaunch) {
    // The renderer and the notifications get pointers to this game, so it has to outlive the test.
    auto& game = engine::immortal<test::LaunchedGame>();
    renderer::setGame([&] { return &game; });
    play("wait 0.1");
    game.takeNotes();
    engine::notifications().addObserver(&game, "event_come_to_foreground", [&](engine::Object*) { game.note("new"); });
    play("lose-context");
    EXPECT_THAT(game.takeNotes(), ElementsAre("new"));
}

TEST_F(Application, MeasuresNodesAgainstTheScreen) {
    launch();
    const auto outer = engine::make<engine::Node>();
    outer->setContentSize({100, 100});
    outer->setAnchor({0.5F, 0.5F});
    outer->setPosition({200, 100});
    outer->setScale(2);
    const auto inner = engine::make<engine::Node>();
    inner->setContentSize({30, 10});
    inner->setPosition({10, 20});
    inner->setScale(0.5F);
    outer->addChild(inner);
    EXPECT_EQ(ZGameDelegate::posToScreen(inner), (engine::Point{270, 190}));
    // This is the scale of the parents alone. The node's own 0.5 is left out, which would
    // otherwise make it 1.
    EXPECT_EQ(ZGameDelegate::scaleToScreen(inner), 2);
    // Here the node's own scale does count: 30 by 10 times 0.5 times 2 is 30 by 10 again, which is
    // 60 by 20 in pixels.
    EXPECT_EQ(ZGameDelegate::rectToDeviceInPixels(inner), (engine::Rect{{260, 540}, {60, 20}}));
}

TEST_F(Application, ReadsTheLocaleOverEnglish) {
    roots.add("lang/en.lproj/Localizable.strings", R"("hello" = "Hello";
  // "comment" = "no";
"only" = "English";
"broken" = "no end
"escapes" = "a\"b\n\q\\";
"ui_time_day_tip" = "%d d %d h %s %d %n 100%%";)");
    // The last of two equal keys wins. Windows line ends, missing spaces and a missing final
    // semicolon are all accepted.
    roots.add("lang/th.lproj/Localizable.strings", "\"hello\" = \"old\";\r\n\"hello\"=\"สวัสดี\"");
    setLocaleCode("th_TH");
    launch();

    EXPECT_EQ(ZLocalizedString("hello"), "สวัสดี");
    EXPECT_EQ(ZLocalizedStringObject("only")->getText(), "English");
    EXPECT_EQ(ZLocalizedString("escapes"), "a\"b\nq\\");
    EXPECT_EQ(ZLocalizedString("comment"), "comment");
    // An entry without a closing quote is left out and does not spoil the lines after it.
    EXPECT_FALSE(ZLocalizedStringExists("broken"));

    EXPECT_EQ(ZRootLayer::secondsToString(89999), "24:59:59");
    // Days appear from 25 hours on: 90000 s is 1 day and 1 hour. Only the first two %d are filled
    // in; the later placeholders stay as text, and %% becomes a single sign.
    EXPECT_EQ(ZRootLayer::secondsToString(90000), "1 d 1 h %s %d %n 100%");
    // 3725 s is 1 h, 2 min and 5 s, and the hour is dropped.
    EXPECT_EQ(ZRootLayer::secondsToStringNoDay(3725), "02:05");
}

TEST(ScreenData, TheRecordOfTheNearestShapeIsChosenOnce) {
    engine::director().setViewport(&engine::viewport());
    addSupportedScreenData(480, 360, "tall", 1);
    addSupportedScreenData(640, 320, "wide", 1);
    // Shapes are compared as height over width: 0.75 for tall and 0.5 for wide. A frame of 800 by
    // 500 gives 0.625, an exact tie that goes to wide. With 504 it is 0.63, nearer to tall, but
    // the first choice is kept until a new one is forced.
    engine::viewport().setFrameSize({800, 500});
    EXPECT_EQ(currentScreenData()->name, "wide");
    engine::viewport().setFrameSize({800, 504});
    EXPECT_EQ(currentScreenData()->name, "wide");
    EXPECT_EQ(currentScreenData(true)->name, "tall");
}

TEST(Checksum, UsesItsOwnPolynomialWithoutInversion) {
    const unsigned char bytes[] = {0x80, 0x01};
    // The only set bit of 0x80 reaches the low end at the last of eight shifts, so the result is
    // the polynomial itself.
    EXPECT_EQ(ZObject::CRC32(0, std::span(bytes).first(1)), 0xEDB68323);
    EXPECT_EQ(ZObject::CRC32(7, {}), 7);
    // Feeding the result of one part in as the start of the next equals one call over the whole.
    EXPECT_EQ(ZObject::CRC32(0, bytes), ZObject::CRC32(0xEDB68323, std::span(bytes).last(1)));
}

} // namespace
} // namespace zolta
