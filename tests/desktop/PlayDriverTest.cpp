/*
 * Runs play scripts, texts with one step a line, against a small shop game built here. A tap on a
 * shop button sends request 9001 with the button's id, the scripted reply comes back through
 * onDataReceived(), and its text lands in the label that the scripts read as m_pName. The game
 * object is shared by all tests, while each start adds a new ShopWindow that points the game's
 * status at its own label. Tests call the fixture's play(), or build a Driver of their own and
 * read its report through runText(). A driver keeps its game between scripts, so later texts go on
 * from where earlier ones stopped.
 */
#include "Classes/clock/ZTimerManager.h"
#include "Classes/layers/ZRootLayer.h"
#include "Classes/widgets/ZEditBox.h"
#include "jni/runframe/Renderer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/controls/TableView.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Singleton.h"
#include "platform/files/FileSystem.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "tests/support/NotingGame.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/play/Driver.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;
using zolta::Params;

// The node's reference ends with this call, so the returned pointer stays valid only as long as
// something else, normally the parent, holds the node.
template <class T>
T* place(Node& parent, Ref<T> node, std::string_view name, Point position) {
    node->setName(name);
    node->setPosition(position);
    parent.addChild(node);
    return node;
}

class Game : public NotingGame {
public:
    void initDirector() override {
        // Design and screen have the same size, so a point in a script is the same numbers as a
        // node's position: `tap 50,200` hits the button placed at {50, 200}.
        viewport().setDesignSize({480, 320});
        setScreenSize({480, 320});
    }
    void initGame() override {
        ZGameDelegate::initGame();
        login();
    }
    void startGame() override;
    // The action is ignored, so the reply to any request overwrites the label. status is null
    // until a ShopWindow has been built.
    void onDataReceived(int, Dictionary* reply) override { status->setString(label(reply)); }

    void send(int action, const Params& params) { postRequest(action, params, this, true, 0, zolta::NetMode::Socket); }

    Label* status = nullptr;
};

Game& game() {
    return immortal<Game>();
}

// The id serves as the tag, which scripts write as m_pBuy#1, and as the ID parameter of the
// request. A script can also find the button by its name, its title or its callback without the
// colon.
Button* addButton(Node& parent, std::string_view name, std::string_view title, Point position, int id) {
    Button* button = place(parent, make<Button>(), name, position);
    button->setPreferredSize({80, 30});
    button->setTitleForState(title, ControlState::Normal);
    button->setTag(id);
    button->setCallbackName("onBuy:");
    button->setHandler(ControlEvent::TouchUpInside, [id](Control*) { game().send(9001, Params{{"ID", id}}); });
    return button;
}

class ShopWindow : public zolta::ZRootLayer, public TableDataSource {
public:
    ShopWindow() {
        game().status = place(*this, make<Label>("ready"), "m_pName", {100, 300});
        place(*this, make<Label>("unseen"), "m_pHint", {100, 280})->setVisible(false);
        // Two buttons share one name on purpose, so that a bare m_pBuy is ambiguous and scripts
        // need #1 or @0.
        addButton(*this, "m_pBuy", "Buy", {50, 200}, 1);
        addButton(*this, "m_pBuy", "Sold out", {150, 200}, 2)->setEnabled(false);
        // Twenty rows of 40 make 800 units in a view of 120, so about three rows show at a time
        // and the rest must be scrolled to.
        place(*this, make<TableView>(Size{200, 120}, this), "m_pTable", {260, 100})->reloadData();

        auto* box = place(*this, make<zolta::ZEditBox>(Size{120, 30}, nullptr), "m_pCode", {100, 100});
        box->setInputMode(InputMode::Numeric);
        box->setMaxLength(4);
        // The window is added as a plain child and not presented, so the field is announced by
        // hand, after its mode and length are set.
        box->send(zolta::ViewMessage::Create);
        registerEditbox(box);
    }

    int numberOfCells(TableView*) override { return 20; }
    Size cellSizeForIndex(TableView*, int) override { return {200, 40}; }
    // Makes a new cell for each call. The button ids start at 100 to keep clear of the shop's own
    // 1 and 2: row 1 sends 101 and row 19 sends 119.
    Ref<TableCell> cellAtIndex(TableView*, int index) override {
        auto cell = make<TableCell>();
        place(*cell, make<Label>(fmt::format("Item {}", index)), "m_pName", {40, 20});
        addButton(*cell, "m_pGet", "Get", {150, 20}, 100 + index);
        return cell;
    }
};

// Defined out here because it needs the complete ShopWindow, whose own code needs Game.
void Game::startGame() {
    getGameShowLayer()->addChild(make<ShopWindow>());
}

/// "passed", the report of the step that failed, or the mistake in the text itself.
std::string runText(playing::Driver& driver, const std::string& text, const std::string& folder = {}) {
    try {
        // Only the steps are used. Flags in the text would have no effect here, so options must go
        // into the driver's constructor.
        const auto failure = driver.run(playing::Script::fromText(text, {"shop.play"}, folder).steps);
        return failure ? failure->report : "passed";
    } catch (const desktop::Mistake& mistake) {
        return mistake.what();
    }
}

class PlayDriver : public PlayTest {
protected:
    PlayDriver() {
        zolta::renderer::setGame([] { return &game(); });
    }
};

TEST_F(PlayDriver, TapsAreRealAndRepliesAreScripted) {
    // The single reply is used up before the lasting ones, so the first tap shows "once" although
    // a lasting reply is scripted too. Of those the first whose `when` fits is taken: ID 1 gets "#
    // kept", in quotes because a bare # starts a comment, and ID 101 falls through to null. While
    // 9001 is held the label keeps its old text. The 9001 of the first tap no longer counts for
    // `expect unsent`, which is about the disabled button.
    play(R"(until ShopWindow
            expect sent java/login {"Fake": false}
            reply 9001 {"Msg": "once"}
            reply 9001 always [{"when": {"ID": 1}, "reply": {"Msg": "# kept"}},   # a comment
                               {"reply": null}]
            tap m_pBuy#1
            expect sent 9001 exactly {"ID": 1}
            expect text m_pName once
            tap "Sold out"
            expect disabled onBuy#2
            expect unsent 9001
            hold 9001
            tap "Buy"
            expect text m_pName once
            release 9001
            expect text m_pName "# kept"
            tap m_pTable[1]/onBuy
            expect sent 9001 {"ID": 101}
            expect text m_pName null
            push 5 {"Msg": "pushed"}
            expect visible ~"push"
            expect hidden m_pHint)");
}

TEST_F(PlayDriver, TablesScrollAndNativeFieldsTakeWhatFits) {
    // Dragging 85 units moves the table by two rows of 40 and 5 more, so row 0 leaves and row 3 is
    // in view, and the drag must not press a button on its way. The numeric field drops the
    // letters of "1a2b345" to get 12345, and the limit of 4 cuts that to 1234.
    play(R"(until ShopWindow
            expect rows m_pTable 20
            drag m_pTable 0 85
            expect absent m_pTable[0]
            expect text m_pTable[3]/m_pName Item 3
            expect unsent 9001
            scroll m_pTable 19
            tap m_pTable[19]/"Get"
            expect sent 9001 {"ID": 119}
            expect logged "no reply is scripted for action 9001"
            type m_pCode "1a2b345"
            expect text m_pCode 1234)");
    // The typing went through the same two commands that a native field sends, and not straight
    // into the box.
    EXPECT_THAT(game().takeNotes(), testing::IsSupersetOf({"command -108", "command -106"}));
}

TEST_F(PlayDriver, TheRarerStepsAndConditionsWork) {
    play("until ShopWindow");
    // A plain EditBox, unlike the window's ZEditBox, so `type` is tried on both kinds. The nodes
    // can only be added once the window is up.
    place(find("ShopWindow"), make<EditBox>(Size{120, 30}, nullptr), "m_pNote", {100, 50})->setText("old");
    place(find("ShopWindow"), Ref(Sprite::createWithFile("bg/dawn.jpg")), "m_pArt", {});
    AudioEngine::getInstance().playEffect("music/301.mp3");
    play(R"(expect picture m_pArt dawn.jpg
            expect played 301.mp3
            type m_pNote new
            expect text m_pNote new
            tap 50,200 for 0.5
            expect sent 9001 {"ID": 1}
            fling m_pTable 0 50
            until absent m_pTable[2]
            forget
            wait 60 fast
            expect sent 202)");
}

TEST_F(PlayDriver, AQuickTapLiftsBeforeTheNextFrameAndAPlainOneAfter) {
    play("until ShopWindow");
    std::vector<double> frames;
    auto& buy = find<Button>("m_pBuy#1");
    // Each entry becomes the time of the touch minus the time of the lift: 0 when both fall in one
    // frame, negative when the lift comes later, and -0.5 or less for the tap held half a second.
    buy.setHandler(ControlEvent::TouchDown, [&](Control*) { frames.push_back(getSession().getTime()); });
    buy.setHandler(ControlEvent::TouchUpInside, [&](Control*) { frames.back() -= getSession().getTime(); });
    play("tap m_pBuy#1 quick \n tap m_pBuy#1 \n tap m_pBuy#1 for 0.5");
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_EQ(frames[0], 0);
    EXPECT_LT(frames[1], 0);
    EXPECT_LE(frames[2], -0.5);
}

TEST_F(PlayDriver, ACrashNamesItsStep) {
    // The threadsafe style starts the test program afresh for the child instead of only forking
    // it, which matters as a fork copies just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [this] {
        play("until ShopWindow");
        // The abort comes after one second of game time, in the middle of the two seconds waited,
        // so the report has to name that wait.
        find("ShopWindow").scheduleOnce("crash", 1, std::abort);
        play("wait 2");
    };
    EXPECT_DEATH(crash(), "error: wait 2\n  the game crashed");
}

TEST_F(PlayDriver, AGameThatHangsBetweenFramesIsEnded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto hang = [this] {
        play("until ShopWindow");
        // The limit is set before the frame and is far shorter than the sleep, so the alarm should
        // strike during the sleep. Should it not, the exit below ends the child normally and the
        // expectation fails instead of hanging.
        getSession().setLongestBackgroundWork(std::chrono::seconds(1));
        getSession().runFrame();
        // As a touch handler that never returns would.
        std::this_thread::sleep_for(std::chrono::seconds(5));
        std::exit(0);
    };
    EXPECT_EXIT(hang(), testing::KilledBySignal(SIGALRM), "");
}

TEST(PlayScript, FlagsComeFirstAndTheirPathsAreBesideTheScript) {
    const auto script =
        playing::Script::fromText("flags --replies newcomer --replies ./own\ndump", {"a.play"}, "/here");
    playing::Options options;
    options.applyFlags(script.flags);
    EXPECT_THAT(options.device.replies, testing::ElementsAre("newcomer", "/here/./own"));
    EXPECT_THROW(options.applyFlags({"--size", "wide"}), desktop::Mistake);
    EXPECT_THROW(playing::Script::fromText("dump\nflags --seed 1", {"a.play"}, ""), desktop::Mistake);
}

TEST(PlayScript, TheEnvironmentMaySpareThePicturesUnlessAFolderIsGiven) {
    const char* before = std::getenv("TOVRA_SHOTS");
    // Copied before setenv, which may invalidate what getenv returned. The variable belongs to the
    // whole process, so it is put back at the end, or removed if it was not set.
    const std::string kept = before ? before : "";
    setenv("TOVRA_SHOTS", "off", 1);
    playing::Options options;
    EXPECT_FALSE(options.takesPictures);
    // A folder given by flag outweighs the "off" of the environment.
    options.applyFlags({"--shots", "/here"});
    EXPECT_TRUE(options.takesPictures);
    setenv("TOVRA_SHOTS", "/there", 1);
    // The environment is read when Options is constructed, so a new object is needed to see the
    // changed value.
    EXPECT_EQ(playing::Options().shotFolder, "/there");
    before ? setenv("TOVRA_SHOTS", kept.c_str(), 1) : unsetenv("TOVRA_SHOTS");
}

TEST_F(PlayDriver, TheDeviceGoesAwayAndLosesItsContext) {
    const TempDir folder;
    play(fmt::format("flags --size 600x400 --time 2024-12-25T09:30 --shots {}\n", folder.path().string()) +
         "until ShopWindow \n shot before.png");
    // The start time is taken as UTC: midnight of that day is 1735084800, and nine and a half
    // hours add 34200 seconds.
    EXPECT_EQ(Clock::nowSeconds(), 1735119000);
    // Also empties the notes, so the list below holds just what the second script causes.
    EXPECT_EQ(game().takeNotes(), NotingGame::Notes{});
    play("away 181 \n lose-context \n key back \n notice -9 \n shot after.png");
    // The first tick after the absence polls.
    EXPECT_THAT(game().takeNotes(),
                testing::ElementsAre("background", "relogin", "foreground", "before 202", "back", "closed by server"));
    const auto before = readFileBytes(folder.path() / "before.png");
    // The picture drawn after the context was lost must match byte for byte. Testing `before`
    // first matters, because two files that both failed to load would compare equal.
    EXPECT_TRUE(before && before == readFileBytes(folder.path() / "after.png"));
}

TEST_F(PlayDriver, TheMonkeyFailsWhenNoTouchIsTakenForAMinute) {
    playing::Driver driver({}, "shop");
    ASSERT_EQ(runText(driver, "until ShopWindow"), "passed");
    // The game goes on running but no touch reaches it, so the monkey must give up by itself
    // instead of tapping on to the end.
    touches().setEnabled(false);
    EXPECT_THAT(runText(driver, "monkey 2000"), HasSubstr("the game has taken no touch for a minute"));
}

using PlayDriverThread = PlayDriver;

TEST_F(PlayDriverThread, ASlowWorkerIsDoneWithinOneFrame) {
    play("until ShopWindow");
    // The BackgroundWork is made in the capture, on this thread, so the job is already counted
    // when runFrame() starts, however late the worker gets going. The optional lets the worker end
    // it at a chosen point.
    const std::jthread worker([work = std::optional(BackgroundWork())]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto show = make<zolta::ZInvocation>([] { game().status->setString("loaded"); });
        // Needs the main thread while that thread is waiting for the job, so the frame has to
        // serve such calls as it waits. The single runFrame() below must both run this and see the
        // work end.
        zolta::ZTimerManager::getInstance()->processOnMainThread(show, true);
        work.reset();
    });
    getSession().runFrame();
    EXPECT_EQ(find<Label>("m_pName").getString(), "loaded");
}

TEST_F(PlayDriverThread, AWorkerThatNeverEndsFailsEvenUnderDamage) {
    playing::Options options;
    options.isDamaging = true;
    playing::Driver driver(options, "shop");
    ASSERT_EQ(runText(driver, "until ShopWindow"), "passed");
    // The job takes 500 ms, ten times the limit, so the wait fails long before the job is done.
    driver.getSession().setLongestBackgroundWork(std::chrono::milliseconds(50));
    // Declared after the driver and so destroyed first: its destructor joins the thread while the
    // driver still exists.
    const std::jthread worker([work = std::optional(BackgroundWork())]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        work.reset();
    });
    EXPECT_THAT(runText(driver, "wait 0.1"), HasSubstr("a job of another thread never ends"));
}

TEST_F(PlayDriver, AFailureSaysWhereAndWhy) {
    const TempDir folder;
    playing::Options options;
    options.shotFolder = folder.path();
    playing::Driver driver(options, "shop");
    const auto run = [&](const std::string& text) { return runText(driver, text, folder.path()); };
    writeFileAtomically(folder.path() / "inner.steps", "wait 0\nexpect visible m_pHint");
    writeFileAtomically(folder.path() / "loop.steps", "include loop.steps");
    // The cases run in order on one driver and build on each other. The first brings up the shop,
    // and the request sent by the `tap m_pBuy@0` case is still there for the two after it, since
    // an expectation that fails does not use it up.
    const std::pair<const char*, const char*> cases[] = {
        {"until ShopWindow\n\nexpect text m_pName Item 1",
         "shop.play:3: error: expect text m_pName Item 1\n  m_pName shows \"ready\""},
        {"until within 1 ZCity", "after 1 s: there is no ZCity"},
        {"tap m_pBuy", "could be any of:\n    m_pBuy@0  m_pBuy#1  onBuy  Button  \"Buy\"  (10,185 80x30)"},
        {"tap m_pTable[9]", "`scroll TABLE ROW`"},
        {"expect hidden m_pHnit", "nothing matches m_pHnit"},
        {"expect absent ShopWindow", "ShopWindow is shown"},
        {"expect count m_pBuy 1", "2 are shown"},
        {"tap m_pBuy@0\nexpect sent 9001 {\"ID\": \"1\"}", "sent with other parameters:\n    {\"ID\":1}"},
        {"expect sent 9001 exactly {}", "sent with other parameters"},
        {"expect unsent 9001", "9001 was sent"},
        {"reply 9001 {\n\"A\" 1}", "shop.play:2: Missing ':'"},
        {"\nreply 9001 {", "shop.play:2: a bracket is never closed"},
        {"wait soon", "the time should be a number, not soon"},
        {"key back twice", "should have ended before twice"},
        {"click m_pBuy", "click is no step"},
        {"\ninclude inner.steps",
         "inner.steps:2: error: expect visible m_pHint\n  m_pHint is hidden\n  included from shop.play:2"},
        {"include loop.steps", "ends up including itself"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT(run(script), HasSubstr(message));
    }
    // The picture of a failure is named after the driver, not after the script file.
    EXPECT_TRUE(isRegularFile(folder.path() / "shop.failed.png"));

    // A mistake that shows only as the messages after a reply are filled in is one in the content as well.
    EXPECT_EQ(
        run("allow-mistake \"not made of records\"\nreply 9001 always {}\n"
            R"(reply pushes/9001 always [{"sequence": [{"9002": {"C": "1,2"}}, {"9002": {"C": "$last less 3:1"}}]}])"
            "\ntap m_pBuy@0\ntap m_pBuy@0\nexpect visible m_pBuy@0"),
        "passed");
    // Reported from outside any step, so the next step that runs has to pick it up.
    reportContentMistake("no frame a.png");
    EXPECT_THAT(run("wait 0.1"), HasSubstr("mistake in the content: no frame a.png"));
    EXPECT_EQ(run("allow-mistake a.png\n\nreply 9001 -"), "passed");
    // The same mistake as before, but the allowance made in the previous script still holds for
    // this driver.
    reportContentMistake("no frame a.png");
    EXPECT_EQ(run("wait 0.1"), "passed");
    EXPECT_THAT(driver.finish().value().report, HasSubstr("shop.play:3: error: reply\n  no request ever asked"));
}

TEST_F(PlayDriver, APictureOrADumpFailsOnATextThatCannotBeRead) {
    const TempDir folder;
    playing::Options options;
    options.shotFolder = folder.path();
    playing::Driver driver(options, "shop");
    const auto run = [&](const std::string& text) { return runText(driver, text, folder.path()); };
    // The window has to pass as it is, so that each fault found below comes from the label alone.
    ASSERT_EQ(run("until ShopWindow\ndump"), "passed");
    Label& label = find<Label>("m_pName");
    const struct {
        const char* text;
        Size box;
        Point place;
        const char* fault;
    } cases[] = {
        {"ZSHOP_TITLE", {}, {100, 300}, "shows a raw text key"},
        {"Three words here", {40, 14}, {100, 300}, "has more lines than its box holds"},
        {"Three words here", {40, 60}, {100, 250}, ""},
        {"ready", {}, {470, 300}, "stands partly off the screen"},
        {"ready", {}, {600, 300}, ""},
    };
    // The screen is 480 by 320, so a label at x 470 sticks out on the right while one at 600 is
    // wholly outside. The box 60 high stands at y 250, because centred at 300 it would reach 330.
    for (const auto& [text, box, place, fault] : cases) {
        label.setString(text);
        label.setDimensions(box);
        label.setPosition(place);
        // Both steps must reach the same verdict on each label, whether they write a text or a
        // picture.
        for (const char* step : {"dump", "shot a.png"}) {
            const std::string report = run(step);
            if (*fault) {
                EXPECT_THAT(report, HasSubstr(fault)) << text << " at " << place.x << " by " << step;
            } else {
                EXPECT_EQ(report, "passed") << text << " at " << place.x << " by " << step;
            }
        }
    }
}

} // namespace
} // namespace test
