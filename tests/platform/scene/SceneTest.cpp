/*
 * Checks the node tree, timers, touches, the scene stack and the viewport, largely by the order in
 * which things happen. Spies append their name and the event to one shared list and then run the
 * hook set for that event, which lets a test change the tree from inside a callback. takeEvents
 * empties the list as it reads it, so a check covers what happened since the last one. The
 * scheduler, the touches and the director are shared by the tests, so a listener resets part of
 * their state as a test starts.
 */
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scheduler.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// One list for all spies, since the tests compare the order of events across objects.
std::vector<std::string> g_events;

std::vector<std::string> takeEvents() {
    return std::exchange(g_events, {});
}

/// The events, the touch switch and the notification node outlive a test: each test starts without the last one's.
struct ForgetTheLastTest : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        g_events.clear();
        // A test below ends with touches switched off, which would silence the later ones.
        touches().setEnabled(true);
        director().setNotificationNode(nullptr);
    }
};
// Initialised before main runs the tests, so the listener is in place for the first of them. The
// test framework takes ownership of the listener and deletes it.
const bool kForgetting = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetTheLastTest);
    return true;
}();

// Enter and exit are noted after the base has done its part, so events of the children come before
// that of their parent.
template <class Base>
struct Spy : Base {
    explicit Spy(std::string_view name) { this->setName(name); }
    void note(const std::string& event) {
        // Written down before the hook runs, so whatever the hook causes stands later in the list.
        g_events.push_back(this->getName() + " " + event);
        if (const auto found = hooks.find(event); found != hooks.end()) {
            found->second();
        }
    }
    void onEnter() override {
        Base::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override { note("entered"); }
    void onExit() override {
        Base::onExit();
        note("exit");
    }
    void draw(const Affine&) override {
        // Spies without a tag draw silently, which keeps drawing out of the lists of tests about
        // entering and leaving. Tests that care about drawing set tag 0.
        if (this->getTag() != Node::kNoTag) {
            note("draw");
        }
    }
    std::map<std::string, std::function<void()>> hooks;
};

// Enters itself when made, because touches go to layers that are running. This notes an event too,
// so tests drop the list before they look at touches.
struct Toucher : Spy<Layer> {
    Toucher(std::string_view name, int priority, bool claims) : Spy(name), claims(claims) {
        setTouchPriority(priority);
        setTouchEnabled(true);
        onEnter();
    }
    bool touchBegan(const Touch&) override {
        note("began");
        // The answer decides whether the touch stops here or goes on to the next layer.
        return claims;
    }
    void touchEnded(const Touch&) override { note("ended"); }
    void touchCancelled(const Touch&) override { note("cancelled"); }
    bool claims;
};

// Draws nothing, so that just the timing and the handing over of the scenes are tested.
struct Cut : TransitionScene {
    using TransitionScene::TransitionScene;
    void drawTransition(Scene*, Scene&, float) override {}
};

TEST(Node, DrawsInZThenArrivalOrderWhileTheTreeChanges) {
    Spy<Node> root("root");
    root.setTag(0);
    const auto add = [&](const char* name, int z) {
        const auto node = make<Spy<Node>>(name);
        root.addChild(node, z, 0);
        return node.get();
    };
    auto* first = add("first", 0);
    // With the largest z beside -1, an order worked out by subtraction would overflow.
    add("top", std::numeric_limits<int>::max());
    add("second", 0);
    auto* behind = add("behind", -1);
    // Both removals shift the siblings while they are being drawn; a walk by position would skip
    // the second child. The one behind has been drawn by then, so it is still in the list.
    first->hooks["draw"] = [&] {
        behind->removeFromParent();
        first->removeFromParent();
    };
    root.visit({});
    EXPECT_THAT(takeEvents(), ElementsAre("behind draw", "root draw", "first draw", "second draw", "top draw"));
    EXPECT_EQ(root.getChildCount(), 2);
}

TEST(Node, RefusesASecondParentAndIgnoresStrangers) {
    const test::LogCapture log;
    Node a;
    Node b;
    const auto child = make<Node>();
    a.addChild(child);
    b.addChild(child);
    b.removeChild(child);
    EXPECT_EQ(child->getParent(), &a);
    EXPECT_EQ(b.getChildCount(), 0);
    // One complaint for the second parent; removing a child from a node that is not its parent
    // logs none.
    EXPECT_EQ(log.count("Assert failed"), 1);
}

TEST(Node, ItsChildrenGoWhileItCanStillBeAskedAboutItself) {
    // A child that tells its owner when it goes, as a cell tells its list.
    struct Told : Node {
        Told(Node& owner, std::vector<int>& heard) : owner(owner), heard(heard) {}
        ~Told() override { heard.push_back(owner.getTag()); }
        Node& owner;
        std::vector<int>& heard;
    };
    std::vector<int> heard;
    {
        const auto owner = make<Node>();
        owner->setTag(7);
        // The owner now holds the only reference to the child, so the end of this block destroys
        // both, and the child asks for the tag while its owner is being destroyed.
        owner->addChild(make<Told>(*owner, heard));
    }
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST(Node, AChildAddedByAnEnterHookIsEnteredOnce) {
    Node root;
    const auto early = make<Spy<Node>>("early");
    const auto doomed = make<Spy<Node>>("doomed");
    root.addChild(early);
    root.addChild(doomed);
    // The root already counts as running here, so the late child is entered at once and the root's
    // own walk must not enter it again. The doomed one is told to exit before its turn to enter,
    // and must not be entered after that.
    early->hooks["enter"] = [&] {
        root.addChild(make<Spy<Node>>("late"));
        doomed->removeFromParent();
    };
    root.onEnter();
    EXPECT_THAT(takeEvents(), ElementsAre("early enter", "late enter", "late entered", "doomed exit"));
}

TEST(Node, AHookThatExitsOrEntersItsParentHasTheLastWord) {
    Node window;
    const auto early = make<Spy<Node>>("early");
    const auto button = make<Toucher>("button", 0, true);
    window.addChild(early);
    window.addChild(button);

    // Exits the window in the middle of its entering. If the walk went on to the button, a closed
    // window would still take touches.
    early->hooks = {{"enter", [&] { window.onExit(); }}};
    window.onEnter();
    EXPECT_FALSE(button->isRunning());
    EXPECT_FALSE(touches().began(0, {}));

    // Replaces the hook for entering as well; with both in place, entering and exiting would call
    // each other without end.
    early->hooks = {{"exit", [&] { window.onEnter(); }}};
    window.onExit();
    EXPECT_TRUE(button->isRunning());
    EXPECT_TRUE(touches().began(0, {}));
}

TEST(Node, AChildThatLeavesAsItEntersNeverArrives) {
    Node root;
    root.onEnter();
    const auto child = make<Spy<Node>>("child");
    // The exit comes before the news that the entering has finished, which is then held back.
    child->hooks["enter"] = [&] { child->removeFromParent(); };
    root.addChild(child);
    EXPECT_THAT(takeEvents(), ElementsAre("child enter", "child exit"));
}

TEST(Node, TransformsFollowAnchorSkewScaleAndRotation) {
    Node node;
    node.setContentSize({20, 10});
    node.setAnchor({0.5F, 0.5F});
    node.setPosition({100, 50});
    node.setRotation(90);
    // The point lies 10 to the right of the anchor at (10, 5); a quarter turn clockwise puts it 10
    // below (100, 50), at y 40.
    EXPECT_NEAR(node.toWorld({20, 5}).y, 40, 1e-4) << "clockwise: the right edge points down";
    EXPECT_NEAR(node.toLocal({100, 40}).x, 20, 1e-4);

    node.setRotation(0);
    // The position now names the lower left corner in spite of the anchor in the middle, so the
    // box starts at (100, 50).
    node.setPlacedByCorner(true);
    EXPECT_EQ(node.getBoundingBox(), (Rect{{100, 50}, {20, 10}}));

    node.setScale(-2, 4);
    // Each tangent is multiplied by the scale of the axis it leans towards: -1.5 times -2 gives c
    // = 3, and 0.25 times 4 gives b = 1.
    node.setSkew(toDegrees(std::atan(3 / -2.0F)), toDegrees(std::atan(1 / 4.0F)));
    const Affine transform = node.nodeToParentTransform();
    EXPECT_THAT((std::array{transform.a, transform.b, transform.c, transform.d}),
                testing::Pointwise(testing::FloatNear(1e-5F), std::array{-2.0F, 1.0F, 3.0F, 4.0F}));

    // A scale of zero leaves a transform without an inverse, so no point counts as inside, not
    // even what was the middle of the box.
    node.setScale(0);
    EXPECT_FALSE(node.containsWorldPoint({110, 55}));
}

TEST(Scheduler, CallsWaitForEntryAreNotDoubledAndMayUnschedule) {
    auto node = make<Node>();
    int polls = 0;
    int onces = 0;
    node->schedule("poll", 5, [&] { polls += 100; });
    node->unschedule("poll");
    node->schedule("poll", 3, [&] { ++polls; });
    // A second schedule under a name in use changes the interval and keeps the first callback: two
    // calls in the two seconds below, each adding 1. The old interval of 3 would give none.
    node->schedule("poll", 1, [&] { polls += 100; });
    node->scheduleOnce("once", 0, [&] {
        ++onces;
        node->scheduleOnce("once", 0, [&] { onces += 10; });
    });
    scheduler().tick(10);
    EXPECT_EQ(polls + onces, 0);

    node->onEnter();
    // Entering twice must not make the timers run twice as fast.
    node->onEnter();
    scheduler().tick(1.0F / 30);
    EXPECT_EQ(onces, 1);
    for (int frame = 1; frame < 60; ++frame) {
        scheduler().tick(1.0F / 30);
    }
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(onces, 11);

    // Drops the last reference from inside the node's own timer; the timer after it, due in the
    // same tick, must not be called.
    node->schedule("die", 0, [&] { node = nullptr; });
    node->schedule("late", 0, [] { ADD_FAILURE() << "called on a destroyed node"; });
    scheduler().tick(0.1F);
}

TEST(Scheduler, APlainTargetGetsDelayThenIntervalThenStops) {
    Object target;
    std::vector<int> seconds;
    int now = 0;
    scheduler().schedule(&target, "beat", {.interval = 2, .delay = 3, .calls = 3}, [&] { seconds.push_back(now); });
    // Runs on past 9 and 11, where a fourth and a fifth call would fall.
    for (now = 1; now < 12; ++now) {
        scheduler().tick(1);
    }
    EXPECT_THAT(seconds, ElementsAre(3, 5, 7));
}

TEST(Touches, GoByPriorityUntilClaimedWhileDelegatesChange) {
    const auto last = make<Toucher>("last", 500, true);
    const auto claimer = make<Toucher>("claimer", 0, true);
    auto destroyed = make<Toucher>("destroyed", -100, true);
    const auto newer = make<Toucher>("newer", 0, false);
    const auto first = make<Toucher>("first", -200, false);
    // Changes the list while the touch goes through it: one layer that is still to come is
    // destroyed, and the one being asked moves to the far end.
    first->hooks["began"] = [&] {
        destroyed = nullptr;
        first->setTouchPriority(1000);
    };
    takeEvents();
    touches().began(0, {});
    claimer->setTouchEnabled(false);
    // The claimed touch still ends at this layer. Registered anew, it now comes before the newer
    // layer of equal priority, so the next touch reaches it first.
    claimer->setTouchEnabled(true);
    touches().ended(0, {});
    EXPECT_THAT(takeEvents(), ElementsAre("first began", "newer began", "claimer began", "claimer ended"));

    touches().began(0, {});
    // Switching off cancels the claimed touch; its end and the new touch then reach nobody.
    touches().setEnabled(false);
    touches().ended(0, {});
    touches().began(0, {});
    EXPECT_THAT(takeEvents(), ElementsAre("claimer began", "claimer cancelled"));
}

TEST(Touches, ReachALayerOnceHoweverOftenItWasEnteredOrExited) {
    const auto layer = make<Toucher>("layer", 0, false);
    const auto timesAsked = [] {
        takeEvents();
        touches().began(0, {});
        return takeEvents().size();
    };
    layer->onEnter();
    EXPECT_EQ(timesAsked(), 1);
    layer->onExit();
    EXPECT_EQ(timesAsked(), 0);
    layer->onExit();
    // One enter undoes two exits: the calls are not counted against each other.
    layer->onEnter();
    EXPECT_EQ(timesAsked(), 1);
}

TEST(Director, ATimerMayDrawAtOnceAndTheNotificationNodeComesLast) {
    const auto scene = make<Spy<Scene>>("scene");
    const auto clock = make<Spy<Node>>("clock");
    scene->setTag(0);
    clock->setTag(0);
    director().setNotificationNode(clock);
    director().pushScene(scene);
    director().drawNow();
    takeEvents();
    // The drawing asked for here shows the scene without the clock and is over before the timer's
    // note. The frame then draws the scene again and the clock after it.
    scene->scheduleOnce("splash", 0, [&] {
        director().drawNow();
        scene->note("timer");
    });
    director().runFrame(0);
    EXPECT_THAT(takeEvents(), ElementsAre("scene draw", "scene timer", "scene draw", "clock draw"));
}

TEST(Director, AFadedInSceneMayPopItselfOnceItHasArrived) {
    const auto game = make<Spy<Scene>>("game");
    director().pushScene(game);
    director().runFrame(0);
    bool gameActionRan = false;
    game->runAction(act::after(0.7F, [&] { gameActionRan = true; }));
    takeEvents();

    director().pushScene(make<Cut>(0.5F, make<Spy<Scene>>("loading")));
    director().runFrame(0.1F);
    // The first of the two frames counts as no time, so the transition stands at 0.4 of 0.5 s. The
    // game has not exited yet, since both scenes are on show.
    director().runFrame(0.4F);
    EXPECT_THAT(takeEvents(), ElementsAre("loading enter"));
    EXPECT_FALSE(touches().isEnabled());

    const auto leaving = make<Spy<Scene>>("leaving");
    leaving->hooks["entered"] = [] { director().popScene(); };
    // Replaces the scene in the middle of a transition, which is first brought to its end: the
    // game exits and the loading scene arrives before the next one enters.
    director().replaceScene(make<Cut>(0.5F, leaving));
    director().runFrame(0);
    EXPECT_THAT(takeEvents(), ElementsAre("game exit", "loading entered", "leaving enter"));
    director().runFrame(0.5F);
    EXPECT_THAT(takeEvents(),
                ElementsAre("loading exit", "leaving entered", "leaving exit", "game enter", "game entered"));
    EXPECT_TRUE(touches().isEnabled());

    EXPECT_FALSE(gameActionRan);
    // The game's action had 0.4 s before it was covered, and the 0.5 s since did not count; these
    // 0.3 s bring it to its 0.7.
    director().runFrame(0.3F);
    EXPECT_TRUE(gameActionRan) << "a covered scene keeps its actions";
}

TEST(Viewport, ShowsAllOfTheDesignAreaBetweenBars) {
    Viewport view;
    view.setFrameSize({2048, 1536});
    view.setDesignSize({512, 320});
    // The smaller ratio counts: 2048 / 512 is 4 and 1536 / 320 is 4.8. At 4 the height is 1280,
    // and the 256 left over make two bars of 128.
    EXPECT_EQ(view.getPixelRect(), (Rect{{0, 128}, {2048, 1280}}));
    // Touches count down from the top and the design area up from the bottom, so the lower edge of
    // the upper bar is y 320.
    EXPECT_EQ(view.toDesign({400, 128}), (Point{100, 320}));
    EXPECT_EQ(view.toTouchPixel({100, 320}), (Point{400, 128}));
}

} // namespace
