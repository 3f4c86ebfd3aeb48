/*
 * Runs the window stack through its transitions: fading behind a mask, queueing, closing, the back
 * key and the busy indicator. A window subclass counts its arrivals and departures, and the game
 * double notes the count it is told, so the tests can check who was notified and when. Time moves
 * through explicit waits, whose lengths pick a moment before, during or after a fade. The last
 * tests cover layout loading, touch priorities and the placing of nodes in rows.
 */
#include "Classes/app/LocaleStrings.h"
#include "Classes/layers/ZLoadingLayer.h"
#include "Classes/layers/ZMaskLayer.h"
#include "Classes/layers/ZUILayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/ContentError.h"
#include "platform/text/Label.h"
#include "tests/support/Finger.h"
#include "tests/support/FrameworkFixture.h"

namespace zolta {
namespace {

using namespace std::chrono_literals;
using engine::make;
using engine::Ref;
using engine::touches;
using testing::ElementsAre;

// Counts a call with a window as an arrival and one with null as a departure. A window that is
// uncovered again gets another arrival.
class Window : public ZRootLayer {
public:
    void didMoveToWindow(engine::Node* window) override { ++(window ? arrivals : departures); }

    int arrivals = 0;
    int departures = 0;
};

// Needed for its class name, which the lookup and the back key go by.
class ZLoginMainWindow : public Window {};

class Stack : public test::FrameworkTest {
protected:
    Stack() { launch(); }

    // With its animation disabled the window is fully up on return, so callers need no wait. The
    // returned reference keeps it alive after it is dismissed.
    template <class T = Window>
    static Ref<T> presentAtOnce(bool isFullScreen = true) {
        auto window = make<T>();
        window->setIsFullScreen(isFullScreen);
        window->setDisableAnimInOut(true);
        window->presentRootLayer(false, true);
        return window;
    }

    static ZUILayer& ui() { return *scene().getUILayer(); }
    static ZMaskLayer& mask() { return *ZCommonLayer::getMaskLayer(); }
    // A transition blocks touches and uses the mask, so rest means that touches are back and the
    // mask is neither shown nor still fading.
    static bool isAtRest() { return touches().isEnabled() && !mask().isVisible() && !mask().isFading(); }
};

TEST_F(Stack, AWindowFadesInBehindTheMaskAndOutAgain) {
    const auto below = presentAtOnce();
    const auto window = make<Window>();
    window->presentRootLayer(false, true);
    wait(250ms);
    // At 250 ms the mask is still darkening: the old window is visible but paused, and the new one
    // is hidden.
    EXPECT_FALSE(window->isVisible() || touches().isEnabled() || below->isRunning());
    EXPECT_TRUE(below->isVisible());
    EXPECT_GT(mask().getOpacity(), 128);
    wait(150ms);
    // By 400 ms the windows have been swapped behind the mask. The old one is moved far to the
    // left, and the new one has not yet been told that it arrived.
    EXPECT_TRUE(window->isVisible() && below->getOutOfScreen());
    EXPECT_EQ(below->toWorld({}).x, -10000);
    EXPECT_EQ(window->arrivals, 0);
    wait(300ms);
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(window->arrivals, 1);

    EXPECT_TRUE(ui().onBackPressed());
    wait(700ms);
    EXPECT_TRUE(isAtRest() && below->isVisible() && below->isRunning());
    // The test's own reference is the last one, so neither the stack nor the finished transition
    // still holds the window.
    EXPECT_EQ(window->getReferenceCount(), 1);
    EXPECT_EQ(window->departures, 1);
    // One arrival from being presented and one from being uncovered.
    EXPECT_EQ(below->arrivals, 2);
    EXPECT_THAT(game.takeNotes(), ElementsAre("count 1", "count 2", "count 1"));
}

TEST_F(Stack, OnlyAFullScreenWindowHidesWhatIsBelowButAnySuspendsTheGame) {
    ZCommonLayer& show = *scene().getGameShowLayer();
    const auto dialog = presentAtOnce(false);
    // A window that is not full screen leaves the game visible but still stops it.
    EXPECT_TRUE(show.isVisible() && !show.isRunning());
    const auto window = presentAtOnce();
    const auto top = presentAtOnce(false);
    // What counts is whether a full-screen window lies above: top is not one, so window stays
    // visible, while dialog and the game layers below window are hidden.
    EXPECT_TRUE(top->isVisible() && window->isVisible());
    EXPECT_FALSE(dialog->isVisible() || show.isVisible() || scene().getGameDecorationLayer()->isVisible());

    // Removing a window from the middle of the stack has to work out again what is visible, though
    // top stays where it is.
    window->dismissRootLayer(true);
    EXPECT_TRUE(dialog->isVisible() && show.isVisible() && isAtRest());
    top->onCloseClick();
    EXPECT_TRUE(show.isRunning());
    // The count drops to 0 although the test never dismisses dialog itself, so the close click
    // clears more than its own window.
    EXPECT_EQ(game.takeNotes().back(), "count 0");

    const auto ornament = make<Window>();
    // With false as the second argument the window is mere decoration: it takes no touches, the
    // game keeps running and no count is reported.
    ornament->presentRootLayer(false, false);
    EXPECT_TRUE(isAtRest() && show.isRunning() && !ornament->isTouchEnabled());
    EXPECT_THAT(game.takeNotes(), ElementsAre());
}

TEST_F(Stack, TheBackKeySparesTheLastWindowAndTheLogIn) {
    EXPECT_FALSE(ui().onBackPressed());
    presentAtOnce();
    // A lone window stays while the game layer is empty, since closing it would leave nothing to
    // see. Once that layer has a child, the key closes the window.
    EXPECT_FALSE(ui().onBackPressed());
    scene().getGameShowLayer()->addChild(make<engine::Node>());
    EXPECT_TRUE(ui().onBackPressed());

    const auto login = presentAtOnce<ZLoginMainWindow>();
    // The log-in window stays even though the game layer now has a child.
    EXPECT_FALSE(ui().onBackPressed());
    EXPECT_EQ(ui().findWithClass("ZLoginMainWindow"), login.get());
    // The lookup knows a window by its own class name and by "ZCommonLayer", but not by a class in
    // between such as "Window".
    EXPECT_EQ(ui().findWithClass("ZCommonLayer"), login.get());
    EXPECT_EQ(ui().findWithClass("Window"), nullptr);
}

TEST_F(Stack, AQueuedWindowArrivesOnceWhateverTheTwoTransitionsAre) {
    enum Transition { Fade, None, OwnAction };
    // Fade is what a window does when nothing is set.
    const auto makeWindow = [](Transition transition) {
        auto window = make<Window>();
        window->setDisableAnimInOut(transition == None);
        if (transition == OwnAction) {
            window->setActionIn(engine::act::delay(0.1F));
            window->setActionOut(engine::act::delay(0.1F));
        }
        return window;
    };
    // Nine pairs run in turn, because the end of one transition starts the next and each kind ends
    // in its own way.
    for (const Transition out : {Fade, None, OwnAction}) {
        for (const Transition in : {Fade, None, OwnAction}) {
            SCOPED_TRACE(fmt::format("out {}, in {}", int{out}, int{in}));
            const auto first = makeWindow(out);
            const auto queued = makeWindow(in);
            first->presentRootLayer(true, true);
            queued->presentRootLayer(true, true);
            wait(1s);
            // With true as the first argument a window waits its turn, and it has no parent until
            // the one before it is gone.
            EXPECT_FALSE(queued->getParent());

            first->dismissRootLayer(true);
            wait(2s);
            EXPECT_TRUE(isAtRest() && queued->isVisible() && queued->isRunning());
            EXPECT_EQ(ui().getChildCount(), 1);
            // A window that leaves by its own action gets no departure call.
            EXPECT_EQ(first->departures, out == OwnAction ? 0 : 1);
            if (in == Fade) {
                EXPECT_EQ(queued->arrivals, 1);
            }
            // Empties the stack so that the next pair does not queue behind this window.
            ui().dismissAllRootLayers();
        }
    }
    EXPECT_THAT(log.lines(engine::Severity::Error), ElementsAre());
}

TEST_F(Stack, ANewTransitionFinishesTheRunningOneAndAStrayWindowIsKeptAlive) {
    const auto first = make<Window>();
    first->presentRootLayer(false, true);
    wait(100ms);
    engine::Weak<Window> stray;
    {
        const auto window = make<Window>();
        stray = window.get();
        // This window was never presented, yet dismissing it starts a transition, which must first
        // complete the fade of the other window.
        window->dismissRootLayer(true);
    }
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->arrivals, 1);
    // The last reference in the test ended with the block, so it is the transition that keeps the
    // window alive until it is over.
    EXPECT_TRUE(stray);
    wait(1s);
    EXPECT_FALSE(stray);
    // Dismissing the stray window must not take the presented one off the stack.
    EXPECT_TRUE(isAtRest() && first->getParent());
}

TEST_F(Stack, TheBusyIndicatorSwallowsTouchesOnlyWhileLocked) {
    roots.addLayout("Loading", R"(<layout size="40,40"/>)");
    const auto window = presentAtOnce();
    const auto takerOfTouch = [] {
        const engine::TouchDelegate* taker = touches().began(0, {5, 5});
        // Ends the touch again so that the next probe does not find it still open.
        touches().ended(0, {5, 5});
        return dynamic_cast<const ZCommonLayer&>(*taker).getClass();
    };
    scene().startAIV(false);
    EXPECT_EQ(takerOfTouch(), "Window");
    scene().startAIV(true);
    EXPECT_EQ(takerOfTouch(), "ZLoadingLayer");
    EXPECT_EQ(scene().getChildCount(), 5);
    // Presenting a window lifts the lock, as the new window receives the touch.
    presentAtOnce();
    EXPECT_EQ(takerOfTouch(), "Window");
}

TEST_F(Stack, ALayoutIsPlacedLocalisedAndWiredToTheBackButton) {
    roots.add("lang/en.lproj/Localizable.strings", "\"title\" = \"Shop\";\n\"back\" = \"Back\";");
    loadLocaleStrings("en");
    roots.addLayout("Shop", R"(<layout size="400,300">
        <node><label name="label_title" text="title"/></node>
        <button name="btn_back" on="onBackClick:" text="back" size="40,40" at="20,20"/>
    </layout>)");
    const auto window = make<Window>();
    window->setBaseTouchPriority(-1000);
    // With false the layout is centred: in 480 by 320, a layout of 400 by 300 starts at (40, 10).
    EXPECT_EQ(window->readNodeGraphFromFile("Shop.ccbi", false)->getWorldBox(), (engine::Rect{{40, 10}, {400, 300}}));
    EXPECT_EQ(window->getTitleLabel()->getString(), "Shop");
    EXPECT_EQ(dynamic_cast<engine::Button&>(*window->getBackButton()).getCurrentTitle(), "Back");
    EXPECT_EQ(window->getBackButton()->getTouchPriority(), -1200);

    window->presentRootLayer(false, true);
    wait(1s);
    // The button's (20, 20) plus the layout's offset (40, 10).
    test::tap({60, 30});
    wait(1s);
    EXPECT_FALSE(window->getParent());

    // With true the layout stays at the origin and the window takes its size.
    EXPECT_EQ(window->readNodeGraphFromFile("Shop.ccbi", true)->getPosition(), engine::Point{});
    EXPECT_EQ(window->getContentSize(), (engine::Size{400, 300}));
    EXPECT_THROW(window->readNodeGraphFromFile("Missing.ccbi", true), engine::ContentError);
}

TEST_F(Stack, PrioritiesWrapIntoTheRangeAroundTheBase) {
    struct Case {
        int base, before, after;
    };
    // A priority more than 500 away from the base moves by 1000 into range: 600 becomes -400, and
    // -501 becomes 499. Both ends belong to the range, so 500 and -500 stay. The last case is the
    // result of the one before it, which shows that a second pass changes nothing.
    for (const auto [base, before, after] : {Case{0, 600, -400},
                                             {0, -501, 499},
                                             {0, 500, 500},
                                             {0, -500, -500},
                                             {-1000, -128, -1128},
                                             {-1000, -1128, -1128}}) {
        Window window;
        // A plain node in between makes sure that the update goes down through nodes that are no
        // layers.
        const auto between = make<engine::Node>();
        const auto control = make<engine::Layer>();
        control->setTouchPriority(before);
        between->addChild(control);
        window.addChild(between);
        window.setBaseTouchPriority(base);
        window.updatePriorityTouchLayer(&window);
        EXPECT_EQ(control->getTouchPriority(), after) << base << " " << before;
    }
}

TEST(Rows, CountScaleButColumnsDoNot) {
    engine::Node first;
    engine::Node second;
    const std::array nodes{&first, &second};
    for (engine::Node* node : nodes) {
        node->setContentSize({100, 20});
        node->setAnchor({0.5F, 0.5F});
        node->setScale(2);
    }
    ZRootLayer::relayoutAsHorizontal(nodes, {0, 50}, 10);
    // Scaled widths count: the first node covers 0 to 200, the gap ends at 210, and half of the
    // second node's 200 puts its centre at 310.
    EXPECT_EQ(second.getPosition(), (engine::Point{310, 50}));
    ZRootLayer::relayoutAsVertical(nodes, {5, 0}, 10);
    // Heights are taken unscaled: 20 + 10 + half of 20 = 40.
    EXPECT_EQ(second.getPosition(), (engine::Point{5, 40}));
}

} // namespace
} // namespace zolta
