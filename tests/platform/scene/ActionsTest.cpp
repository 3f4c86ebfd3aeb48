/*
 * Feeds actions made-up frame times and checks where their nodes end up, which callbacks ran and
 * which actions are left. Actors enter as they are made, because the actions of a node that has
 * not entered wait. tick then moves the manager that the nodes share on by a list of steps. A
 * timed action takes its first step as no time, so many tests begin with a step whose length does
 * not matter.
 */
#include "platform/actions/Actions.h"
#include "platform/actions/ActionManager.h"
#include "platform/scene/Colorable.h"
#include "platform/scene/Node.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Actor : Node, Colorable {
    Actor() { onEnter(); }
};

void tick(std::initializer_list<float> steps) {
    for (const float dt : steps) {
        actions().tick(dt);
    }
}

TEST(Actions, ReachTheExpectedPlaceAtTheExpectedTime) {
    // Makes a new action for each use, so that two moves in one case have progress of their own.
    const auto right = [] { return act::moveBy(1, {100, 0}); };
    const struct {
        const char* name;
        Ref<Action> action;
        float seconds;
        float x;
        bool done;
    } cases[] = {
        {"move to", act::moveTo(2, {50, 0}), 0.5F, 12.5F, false},
        {"no duration", act::moveBy(0, {7, 0}), 0, 7, true},
        {"negative duration", act::sequence(act::delay(-3), nullptr, act::moveBy(-1, {7, 0})), 0, 7, true},
        {"the rest of a frame carries over", act::sequence(right(), act::delay(1), right()), 2.25F, 125, false},
        {"nested", act::sequence(act::parallel(right(), act::delay(2)), act::repeat(right(), 2)), 3.5F, 250, false},
        {"moves add up", act::parallel(right(), right()), 1, 200, true},
        {"for ever", act::forever(right()), 1.25F, 125, false},
        {"for ever, in no time", act::forever(act::moveBy(0, {1, 0})), 9, 2, false},
        {"ease in", act::easeIn(right(), 2), 0.5F, 25, false},
        {"ease out", act::easeOut(right(), 2), 0.25F, 50, false},
        {"elastic", act::elasticOut(right(), 0.2F), 0.1F, 150, false},
        {"eased sequence", act::easeIn(act::sequence(right(), right()), 2), 1, 50, false},
        {"eased parallel", act::easeIn(act::parallel(right(), act::delay(2)), 2), 2, 100, true},
    };
    // At 2.25 s the carrying sequence has spent one second on the move and one on the wait, and a
    // quarter of the second move gives 125. Eased in with 2, half of the time becomes 0.5 squared,
    // so 25; eased out, a quarter becomes its root, so 50. The endless move without duration does
    // one round a step, so two steps give 2 and not a hang.
    for (const auto& c : cases) {
        Actor actor;
        actor.runAction(c.action);
        tick({99, c.seconds}); // the first step counts as no time
        EXPECT_NEAR(actor.getPosition().x, c.x, 1e-3) << c.name;
        EXPECT_EQ(actor.getActionCount() == 0, c.done) << c.name;
    }
}

TEST(Actions, FadesStayWithinAByteUnderAnOvershootingCurve) {
    Actor actor;
    // At 0.1 s this curve stands at 1.5, as in the elastic case above, so the fade asks for about
    // 382. In a byte without a limit that would wrap to 126.
    actor.runAction(act::elasticOut(act::fadeIn(1), 0.2F));
    tick({0, 0.1F});
    EXPECT_EQ(actor.getOpacity(), 255);
}

TEST(Actions, WaitWhileTheNodeIsOutOfTheTreeUnlessItIsCleanedUp) {
    Actor parent;
    const auto child = make<Node>();
    child->runAction(act::moveBy(2, {100, 0}));
    // The child has not entered, so this second does not count towards its move.
    tick({0, 1});
    parent.addChild(child);
    tick({0, 1});
    // False keeps the action, which waits at half of its two seconds.
    child->removeFromParent(false);
    tick({5});
    EXPECT_EQ(child->getPosition().x, 50);
    EXPECT_EQ(child->getReferenceCount(), 1) << "an action does not hold its node";
    parent.addChild(child);
    child->removeFromParent();
    EXPECT_EQ(child->getActionCount(), 0);
}

TEST(Actions, ASequenceFinishesItsFrameAfterDestroyingItsOwnTree) {
    Actor root;
    root.addChild(make<Node>());
    Node* parent = root.childAt(0);
    parent->addChild(make<Node>());
    const Weak<Node> child = parent->childAt(0);
    bool aliveInLastCall = false;
    // The wait and both calls fall into one frame. The tree holds the only references to the
    // child, so the running action's node has to be kept until that frame's work is done.
    child->runAction(act::sequence(act::delay(1), act::call([&] { parent->removeFromParent(); }),
                                   act::call([&] { aliveInLastCall = child; })));
    tick({0, 1});
    EXPECT_TRUE(aliveInLastCall);
    EXPECT_FALSE(child);
}

TEST(Actions, StopComesOnceAfterTheEndAndNeverAfterACancel) {
    struct Waiting : Action {
        void step(float) override { ++steps; }
        bool isDone() const override { return steps >= 2; }
        void stop() override { onStop(); }
        int steps = 0;
        std::function<void()> onStop;
    };
    Actor actor;
    std::vector<std::string> stops;
    const auto first = make<Waiting>();
    const auto second = make<Waiting>();
    // Puts the second action under the tag of the first while the first is ending; clearing up the
    // first must not take the second along.
    first->onStop = [&] {
        stops.emplace_back("first");
        actor.runTaggedAction(7, second);
    };
    second->onStop = [&] { stops.emplace_back("second"); };
    actor.runTaggedAction(7, first);
    tick({1, 1, 1});
    EXPECT_EQ(actor.getActionByTag(7), second.get());
    actor.stopActionByTag(7);
    tick({1, 1});
    EXPECT_THAT(stops, ElementsAre("first"));
    EXPECT_EQ(second->getReferenceCount(), 1);
}

TEST(Actions, ANodeFindsAndStopsItsOwnAfterOthersHaveEnded) {
    Actor first;
    Actor second;
    first.runTaggedAction(1, act::delay(1));
    second.runTaggedAction(2, act::delay(3));
    second.runTaggedAction(3, act::delay(3));
    first.runTaggedAction(2, act::delay(2));
    tick({0, 1.5F}); // the first action ends, and all after it move up
    first.runTaggedAction(3, act::delay(1));
    EXPECT_EQ(first.getActionByTag(1), nullptr);
    ASSERT_NE(second.getActionByTag(2), nullptr);
    // Three seconds, and not the two of the other node's action with the same tag: a tag counts
    // per node.
    EXPECT_EQ(second.getActionByTag(2)->getDuration(), 3);
    EXPECT_EQ(first.getActionByTag(3)->getDuration(), 1);
    first.stopAllActions();
    EXPECT_EQ(first.getActionCount(), 0);
    EXPECT_EQ(second.getActionCount(), 2);
    second.stopActionByTag(3);
    EXPECT_EQ(second.getActionByTag(3), nullptr);
    tick({2});
    EXPECT_EQ(second.getActionCount(), 0);
}

TEST(Actions, ACallbackMayStopEverythingAndStartAnew) {
    Actor actor;
    int rounds = 0;
    // An action started in here waits for the next frame, so three ticks make three rounds and not
    // an endless loop.
    std::function<void()> again = [&] {
        ++rounds;
        actor.stopAllActions();
        actor.runAction(act::call(again));
    };
    actor.runAction(act::call(again));
    actor.runAction(act::call([] { ADD_FAILURE() << "was stopped before its turn"; }));
    tick({1, 1, 1});
    EXPECT_EQ(rounds, 3);
}

} // namespace
