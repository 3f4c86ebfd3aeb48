/*
 * Checks the window stack, message boxes, tabs, help, loading screens, tips and busy indicator on
 * a running root scene. Requests such as presenting or dismissing take effect over later frames,
 * so a test makes them, lets time pass through play or settle, and then compares. The stack is
 * compared as one line of text from stack(), and the order of entering and leaving through the log
 * that Spy windows write to g_events.
 */
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageTip.h"
#include "game/foundation/loading/LoadingActions.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/window/ZLayerWithTabButton.h"
#include "game/foundation/window/ZLoadingLayer2.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/scene/Director.h"
#include "platform/scene/Viewport.h"
#include "tests/support/WindowFixture.h"

using namespace game;
using testing::ElementsAre;

namespace {

std::vector<std::string> g_events;

// Hands over the log and leaves it empty, so that a check sees only what happened since the last
// call. The fade test uses this to discard the arrival of its first window.
std::vector<std::string> takeEvents() {
    return std::exchange(g_events, {});
}

// Logs the two stages of a move into or out of the stack. A null parent means leaving, so a full
// visit reads "enters", "arrived", "will exit", "exited", each after the window's name.
template <class Base>
struct Spy : Base {
    // The default name marks windows that a loading step builds without arguments; they appear in
    // stack() as "built".
    explicit Spy(std::string_view name = "built") { this->setName(name); }
    void willMoveToWindow(Node* parent) override { note(parent ? "enters" : "will exit"); }
    void didMoveToWindow(Node* parent) override { note(parent ? "arrived" : "exited"); }
    void note(const char* event) { g_events.push_back(this->getName() + " " + event); }
};
using Window = Spy<ZWindow>;
using Dialog = Spy<ZDialog>;

class Windows : public test::WindowTest {
protected:
    void settle() { play("wait 1"); }

    /// The city and the stack from the bottom: each name, "+" when it is visible and "*" when it runs.
    static std::string stack() {
        const auto state = [](const Node& node) {
            return std::string(node.isVisible() ? "+" : "") + (node.isRunning() ? "*" : "");
        };
        std::string shown = "city" + state(*root().getGameShowLayer());
        for (const auto& window : root().getUILayer()->getChildren()) {
            shown += " " + window->getName() + state(*window);
        }
        return shown + (touches().isEnabled() ? "" : " (no touches)");
    }
};

TEST_F(Windows, AFadeSwapsInTheDarkAndKeepsTouchesOffThroughout) {
    present<Window>("a");
    settle();
    takeEvents();
    present<Window>("b");
    EXPECT_EQ(stack(), "city a+* b (no touches)");
    // The fade has two stages. By 0.2 seconds both windows run but the old one is still the
    // visible one; by 0.35 seconds visibility has passed to the new one. The old window exits only
    // at the end, when touches return.
    play("wait 0.2");
    EXPECT_THAT(takeEvents(), ElementsAre("a will exit", "b enters"));
    EXPECT_EQ(stack(), "city a+* b* (no touches)");
    play("wait 0.15");
    EXPECT_EQ(stack(), "city a* b+* (no touches)");
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("a exited", "b arrived"));
    EXPECT_EQ(stack(), "city a b+*");
}

TEST_F(Windows, ChainsOfRequestsEndWithExactlyTheTopWindowRunning) {
    const auto dialog = [](const char* name) { return present<Dialog>(name); };
    const auto window = [](const char* name) { return present<Window>(name); };
    // Lets a request finish before the next is made; without it, requests joined by a comma fall
    // into the same frame. The returned Ref keeps the window alive for calls made after it has
    // left the stack.
    const auto settled = [this](ZWindow* shown) {
        settle();
        return Ref(shown);
    };
    // Each row makes its requests from a bare city. In the results a dialog leaves what lies below
    // it visible but stopped, while a window hides everything below it.
    const struct {
        const char* name;
        std::function<void()> requests;
        const char* result;
    } cases[] = {
        {"dialog over a window", [&] { window("w"), dialog("d"); }, "city w+ d+*"},
        {"window over a dialog", [&] { settled(dialog("d")), window("w"); }, "city d w+*"},
        {"back to a dialog", [&] { settled(dialog("d")), settled(window("w"))->dismissRootLayer(Fade::Yes); },
         "city+ d+*"},
        {"a dialog is replaced", [&] { settled(dialog("d")), build<Dialog>("e")->replaceRootLayer(Fade::Yes); },
         "city+ e+*"},
        {"the city is never replaced", [&] { build<Window>("w")->replaceRootLayer(Fade::Yes); }, "city w+*"},
        {"back to the city after a replacement over it",
         [&] {
             build<Window>("w")->replaceRootLayer(Fade::Yes);
             settle();
             // With only the city below, the replacement was put over it instead of taking its
             // place, so there is a city to return to.
             ZWindow::current()->dismissRootLayer(Fade::Yes);
         },
         "city+*"},
        {"come and gone at once", [&] { window("w")->dismissRootLayer(Fade::Yes); }, "city+*"},
        {"all closed at once", [&] { window("w")->dismissAllLayers(Fade::No); }, "city+*"},
        {"none overtakes a dialog", [&] { window("w"), dialog("d"), window("x"); }, "city w d x+*"},
        {"a replacement is dismissed at once",
         [&] {
             settled(window("w")), settled(window("old"));
             const auto next = build<Window>("new");
             next->replaceRootLayer(Fade::Yes);
             // Both requests fall into one batch: the replacement still removes "old", and the
             // dismissal removes "new", which leaves "w" on top.
             next->dismissRootLayer(Fade::Yes);
         },
         "city w+*"},
        {"dismissed twice",
         [&] {
             const auto shown = settled(window("w"));
             shown->dismissRootLayer(Fade::Yes);
             settle();
             // By now the window is out of the stack, and only the Ref in shown makes this second
             // call possible. It must change nothing.
             shown->dismissRootLayer(Fade::Yes);
         },
         "city+*"},
        {"from under two dialogs",
         [&] {
             const auto shown = settled(window("w"));
             settled(dialog("d")), settled(dialog("e"));
             shown->dismissRootLayer(Fade::Yes);
         },
         "city+ d+ e+*"},
        {"later, while covered", [&] { settled(window("w"))->dismissLater(Fade::Yes, 0.8F), window("x"); }, "city x+*"},
    };
    for (const auto& c : cases) {
        c.requests();
        // Two seconds also cover the row whose dismissal waits 0.8 seconds and comes due while
        // another window lies on top.
        play("wait 2");
        EXPECT_EQ(stack(), c.result) << c.name;
        // Empties the stack for the next row, which counts on starting from the city alone.
        root().dissmisAllWinodw(false);
        settle();
    }
}

TEST_F(Windows, OneThatIsReplacedWithinABatchIsNeverEntered) {
    present<Window>("first");
    // No frame runs between the two requests, so "first" is dropped from the batch before it can
    // log an entrance.
    build<Window>("second")->replaceRootLayer(Fade::Yes);
    settle();
    EXPECT_THAT(takeEvents(),
                testing::AllOf(testing::Contains("second arrived"), testing::Not(testing::Contains("first enters"))));
    EXPECT_EQ(stack(), "city second+*");
}

TEST_F(Windows, TheLastOneOverAnEmptyGameLayerTakesTheSceneWithIt) {
    root().getGameShowLayer()->removeAllChildren();
    ZWindow* last = present<Window>("last");
    settle();
    last->dismissRootLayer(Fade::Yes);
    settle();
    EXPECT_EQ(ZRootScene::find(), nullptr);
    EXPECT_FALSE(director().hasEnded());
}

TEST_F(Windows, AChangeWhileTheSceneFadesAwayLeavesNothingToTouch) {
    ZLoadingWindow& loading = *ZLoadingWindow::getInstance();
    // The root scene is drawn only during the first half of the fade.
    for (const float delay : {0.1F, 0.3F}) {
        ZWindow* shown = present<Window>("w");
        settle();
        // Asked for before the loading starts, so that the delay runs out during the fade to the
        // loading scene, once early and once late.
        shown->dismissLater(Fade::No, delay);
        loading.start();
        play("wait 0.4");
        EXPECT_FALSE(touches().isEnabled()) << delay;
        settle();
        // The window is gone and the city visible again, but the city does not run while the
        // loading scene has the screen.
        EXPECT_EQ(stack(), "city+") << delay;
        loading.end();
        settle();
        EXPECT_EQ(stack(), "city+*") << delay;
    }
}

TEST_F(Windows, SideFramesBorderThePictureWhateverTheMargin) {
    ZRootScene::isAddSlib = true;
    for (const float margin : {16.0F, 44.0F, 115.0F}) {
        // The picture keeps its width of 480 and the margins take the rest. For a margin of 44 the
        // design is 568 wide, the left frame ends at 44 and the right one begins at 524.
        viewport().setDesignSize({480 + 2 * margin, 320});
        const auto scene = make<ZRootScene>();
        EXPECT_NEAR(scene->childAt(0)->getBoundingBox().right(), margin, 0.01);
        EXPECT_NEAR(scene->childAt(1)->getBoundingBox().left(), margin + 480, 0.01);
    }
}

TEST_F(Windows, BoxesTakeTurnsAndThoseThatWaitForTheGateAreOvertaken) {
    using Buttons = ZMessageBox::Buttons;
    ZMessageBox::setFree(false);
    // Queued first but bound to the gate, which is closed, so the two plain boxes below are shown
    // before it.
    ZMessageBox::show("level up", {}, Buttons::Ok, nullptr, ZMessageBox::Mode::WhenFree);
    ZMessageBox::show("first");
    ZMessageBox::show("second");
    EXPECT_EQ(confirmBox(), "first");
    EXPECT_EQ(confirmBox(), "second");
    EXPECT_EQ(confirmBox(), "");
    ZMessageBox::setFree(true);
    EXPECT_EQ(confirmBox(), "level up");

    ZMessageBox::show("stubborn");
    settle();
    root().dissmisAllWinodw(false);
    ZMessageBox::show("next");
    EXPECT_EQ(confirmBox(), "stubborn") << "a box leaves the queue only with its answer";
    EXPECT_EQ(confirmBox(), "next");
}

TEST_F(Windows, AQuestionIsAnsweredOnceAndOnlyToAnAskerThatLives) {
    std::vector<std::string> answers;
    auto asker = make<Node>();
    const auto ask = [&] {
        return ZMessageBox::confirm(
            asker, "Sell?", "", [&] { answers.emplace_back("ok"); }, [&] { answers.emplace_back("cancel"); });
    };
    const Ref<ZMessageBox> box = ask();
    play("tap onCancelClick");
    // The box has been answered already, so this late click must not add "ok". The Ref keeps the
    // box alive for the call.
    box->onOkClick();
    ask();
    // The asker goes while its question is open. The box must still close on a tap, but neither
    // callback may run.
    asker = nullptr;
    play("wait 1\nshot message-box.png\ntap onOkClick");
    EXPECT_THAT(answers, ElementsAre("cancel"));
    EXPECT_EQ(stack(), "city+*");
}

TEST_F(Windows, ARefusedTabChangesNothing) {
    struct Tabs : ZLayerWithTabButton {
        Tabs() {
            addChild(m_pGroupNode = create<Node>());
            for (int i = 0; i < 3; ++i) {
                m_pGroupNode->addChild(make<Button>());
            }
        }
        // Returning false refuses the change, here for the third tab. The current tab's button is
        // the disabled one, so after the refusal button 1 stays disabled and button 2 enabled.
        bool onTabButtonChanged(Button*, int index) override { return index != 2; }
    };
    const auto tabs = build<Tabs>();
    EXPECT_FALSE(tabs->getTabByIndex(0)->isEnabled());
    tabs->setCurrentTabIndex(1);
    tabs->setCurrentTabIndex(2);
    EXPECT_EQ(tabs->getCurrentTabIndex(), 1);
    EXPECT_TRUE(tabs->getTabByIndex(0)->isEnabled() && tabs->getTabByIndex(2)->isEnabled());
    EXPECT_FALSE(tabs->getCurrentTab()->isEnabled());
}

TEST_F(Windows, HelpShowsItsFileFromTheTop) {
    ZHelpWindow::show("lianyu_help.txt", "The Hell Tower", "Help");
    play("until ZHelpWindow\nexpect contains m_pHelpTxt หอนรก\nshot help.png");
    const auto& view = find<ScrollView>("m_pScrollView");
    EXPECT_NEAR(view.getContainer()->getBoundingBox().top(), view.getViewSize().height, 0.01);
    // The next file is missing and is reported under the name none_th.txt. The report must be
    // allowed before the window is asked for, or the script would count it as a mistake.
    play("tap btn_back\nallow-mistake \"none_th.txt\"");
    ZHelpWindow::show("config/none.txt", "", "");
    play("until ZHelpWindow\nexpect text m_pHelpTxt \"\"");
}

TEST_F(Windows, LoadingRunsThreeStepsACheckAndPresentsBehindItsScreen) {
    struct Counted : LoadingAction {
        explicit Counted(int& runs) : runs(runs) {}
        void synAction() override {
            ++runs;
            setDone(true);
        }
        int& runs;
    };
    ZLoadingWindow& loading = *ZLoadingWindow::getInstance();
    loading.end();
    loading.start();
    // Without any steps the screen stays until end() is called, and the end() before the start has
    // no effect on it.
    play("wait 3\nexpect ZLoadingWindow");

    int runs = 0;
    // Seven steps at three a check need three rounds, 3 + 3 + 1, so the first frame below can show
    // that the limit holds.
    for (int i = 0; i < 7; ++i) {
        loading.pushAction(make<Counted>(runs));
    }
    loading.pushAction(make<WindowLoadingAction<Window>>(&loading));
    loading.start();
    director().runFrame(0.03F);
    EXPECT_EQ(runs, 3);
    director().runFrame(0.03F);
    play("shot loading.png\nwait 1");
    EXPECT_EQ(runs, 7);
    EXPECT_EQ(stack(), "city built+*");

    loading.start();
    loading.end();
    play("wait 0.8");
    // The start must win over the fade that is under way: two seconds later the screen is still
    // there, and a fresh end() is needed.
    loading.start(); // while it fades out
    play("wait 2\nexpect ZLoadingWindow");
    loading.end();
    settle();
    EXPECT_EQ(director().getRunningScene(), &root());
    EXPECT_EQ(loading.getParent(), nullptr);
}

TEST_F(Windows, CallingOffEveryLoadingDropsItsStepsAndLeaves) {
    struct Endless : LoadingAction {
        void synAction() override {}
        void cancel() override { g_events.emplace_back("called off"); }
    };
    const auto own = build<ZLoadingWindow>();
    for (ZLoadingWindow* loading : {own.get(), ZLoadingWindow::getInstance()}) {
        loading->pushAction(make<WindowLoadingAction<Window>>(loading));
        // Never reports itself done, so the loading is still busy when cancelAll comes. The exact
        // list of events below also shows that the window queued before it never entered.
        loading->pushAction(make<Endless>());
        loading->start();
        play("wait 0.2");
        ZLoadingWindow::cancelAll();
        play("wait 2");
        EXPECT_THAT(takeEvents(), ElementsAre("called off"));
        EXPECT_EQ(stack(), "city+*");
        EXPECT_EQ(director().getRunningScene(), &root());
    }
}

TEST_F(Windows, LoadingStepsLeaveTheirSheetAndPicturesLoaded) {
    ZThreadTextureCache& pictures = *ZThreadTextureCache::getInstance();
    const auto isCached = [&](std::string_view path) {
        // Shared with the callback because that may run after this function has returned, when the
        // picture has to be loaded first. Only a picture that is already cached sets the flag in
        // time.
        const auto hit = std::make_shared<bool>();
        pictures.loadTexture(nullptr, path, [hit](Texture* texture) { *hit = texture != nullptr; });
        return *hit;
    };
    const auto loading = build<ZLoadingWindow>();
    loading->pushAction(make<PlistLoadingAction>("ui/levelselect960.plist"));
    loading->pushAction(make<ImageFileLoadingAction>("game/magic/9307_a.jpg", true));
    loading->pushAction(make<ImageFileLoadingAction>("game/magic/9402_b.jpg", false));
    loading->start();
    // No end() is called: a loading whose steps are all done leaves by itself.
    play("wait 2");
    EXPECT_EQ(director().getRunningScene(), &root());
    EXPECT_NE(ZPlistManager::getInstance()->spriteFrameWithName("gk_chapter_c.png"), nullptr);
    EXPECT_TRUE(isCached("game/magic/9307_a.jpg"));
    EXPECT_TRUE(isCached("game/magic/9402_b.jpg"));
}

TEST_F(Windows, ATipRisesFromTheMiddleAndRemovesItself) {
    // A weak reference, so that the test does not keep the tip alive and can see it vanish between
    // 0.4 and 0.9 seconds.
    const Weak<ZMessageTip> tip = ZMessageTip::show("Sold");
    play("wait 0.4");
    ASSERT_TRUE(tip);
    const Point way = tip->childAt(0)->getWorldAnchor() - root().getContentSize().center();
    EXPECT_NEAR(way.x, 0, 0.01);
    EXPECT_NEAR(way.y, 25, 2);
    play("wait 0.5");
    EXPECT_FALSE(tip);
}

TEST_F(Windows, TheBusyIndicatorTakesTouchesOnlyWhileShownAndLocked) {
    ZLoadingLayer2* indicator = root().getBusyIndicator();
    const auto takesTouch = [&] {
        const bool taken = touches().began(0, {100, 100}) == indicator;
        // Releases touch 0 whoever took it, so that the next call can begin the same touch again.
        touches().ended(0, {100, 100});
        return taken;
    };
    ZWindow* shown = present<Window>("w");
    settle();
    root().startAIV();
    EXPECT_FALSE(takesTouch());
    indicator->setLockTouch(true);
    EXPECT_TRUE(takesTouch());
    shown->dismissRootLayer(Fade::No);
    settle();
    EXPECT_FALSE(takesTouch()) << "a dismissal hides it";
}

} // namespace
