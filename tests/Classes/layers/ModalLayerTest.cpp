/*
 * Drives the tutorial layer that blocks touches to the rest of a window except for nodes lifted
 * into it. The fixture builds a window from a layout, collects the nodes whose touch priorities
 * matter and records the tag of each tapped button. The tests lift and return nodes, then compare
 * priorities, parents and taps with the state before. Lifting and returning finish a frame later,
 * so the tests wait before they look.
 */
#include "Classes/layers/ZRootLayer.h"
#include "Classes/layers/ZTouchEnabledLayerColor.h"
#include "platform/controls/Menu.h"
#include "platform/controls/ScrollView.h"
#include "platform/text/Label.h"
#include "tests/support/Finger.h"
#include "tests/support/FrameworkFixture.h"

namespace zolta {
namespace {

using namespace std::chrono_literals;
using engine::make;
using testing::ElementsAre;

class ModalLayer : public test::FrameworkTest {
protected:
    ModalLayer() {
        launch();
        // The two empty nodes ahead of the group give it order 2 among its siblings, a position
        // that returning it has to restore.
        roots.addLayout("Lesson", R"(<layout>
            <node at="100,100" size="200,200">
                <node/><node/>
                <layer name="group" at="10,10" size="100,100">
                    <button name="lifted" on="onTap" tag="1" size="20,20" at="10,10"/>
                    <scroll name="lifted" size="10,10" at="80,80"/>
                    <menu name="lifted"/>
                </layer>
            </node>
            <button on="onTap" tag="2" size="20,20" at="400,20"/>
            <color class="ZTouchEnabledLayerColor" name="tutorial_layer" visible="0">
                <button on="onTap" tag="3" size="20,20" at="400,300"/>
            </color>
        </layout>)");
        // Bindings and handlers are registered first because reading the layout is what fills
        // them.
        window->bind("group", group);
        window->bindWith<engine::Layer>("lifted", [this](engine::Layer* layer) { lifted.push_back(layer); });
        window->on("onTap", [this](int tag) { taps.push_back(tag); });
        window->readNodeGraphFromFile("Lesson.ccbi", true);
        window->presentRootLayer(false, true);
        // The entry transition holds touches back until it ends.
        wait(1s);
        // The group goes last, so the priorities are listed as button, scroll, menu, group.
        lifted.push_back(group);
        window->needTutorial(true);
        modal = window->getTutorialNode();
    }

    std::vector<int> priorities() const {
        std::vector<int> result;
        std::transform(lifted.begin(), lifted.end(), std::back_inserter(result), ZTouchEnabledLayerColor::getPriority);
        return result;
    }

    std::vector<int> tapEverything() {
        // The first point is the group's button: 100 + 10 + 10 = 120 on both axes. The other two
        // hit the window's button and the tutorial's own.
        for (const engine::Point place : {engine::Point{120, 120}, {400, 20}, {400, 300}}) {
            test::tap(place);
        }
        // Taking the record also empties it, so each call reports just its own taps.
        return std::exchange(taps, {});
    }

    engine::Ref<ZRootLayer> window = make<ZRootLayer>();
    // These raw pointers own nothing and rely on the window's tree to keep the nodes alive.
    ZTouchEnabledLayerColor* modal = nullptr;
    engine::Layer* group = nullptr;
    std::vector<engine::Layer*> lifted;
    std::vector<int> taps;
};

TEST_F(ModalLayer, OnlyLiftedNodesTakeTouchesAndEverythingIsRestored) {
    const auto before = priorities();
    engine::Node* parent = group->getParent();
    EXPECT_THAT(tapEverything(), ElementsAre(3));

    modal->presentNode(group);
    // A second lift must not overwrite the remembered parent and priorities with the lifted ones.
    modal->presentNode(group);
    wait(kFrame);
    EXPECT_THAT(priorities(), ElementsAre(-265, -267, -384, -256));
    EXPECT_THAT(tapEverything(), ElementsAre(1, 3));

    // Returning the node has to undo this as well: the box checked below is 100 wide again, not
    // 300.
    group->setScale(3);
    engine::Node* dismissed = nullptr;
    modal->dismissNode(
        group, [&](engine::Node* node) { dismissed = node; }, false);
    // The callback must not run inside dismissNode, but in the next frame.
    EXPECT_FALSE(dismissed);
    wait(kFrame);
    EXPECT_EQ(dismissed, group);
    EXPECT_EQ(priorities(), before);
    EXPECT_EQ(group->getParent(), parent);
    EXPECT_EQ(group->getZOrder(), 2);
    EXPECT_EQ(group->getWorldBox(), (engine::Rect{{110, 110}, {100, 100}}));

    window->needTutorial(false);
    EXPECT_THAT(tapEverything(), ElementsAre(1, 2));
}

TEST_F(ModalLayer, ANodeThatIsPutBackInTheSameFrameKeepsItsPriorities) {
    const auto before = priorities();
    // The button is lifted out of the group before the group itself, so both must find their way
    // back though no frame has passed.
    modal->presentNode(lifted[0]);
    modal->presentNode(group);
    modal->dismissAllNodes();
    wait(kFrame);
    EXPECT_EQ(priorities(), before);
    EXPECT_EQ(lifted[0]->getParent(), group);
}

TEST_F(ModalLayer, ATipAppearsByWholeCharacters) {
    const auto label = make<engine::Label>();
    // The three characters take 1, 3 and 4 bytes in UTF-8, so a step by bytes would show broken
    // text in between.
    modal->setTipString(label, "aก😀", true);
    std::vector<std::string> shown{label->getString()};
    for (int frame = 0; frame < 20; ++frame) {
        wait(kFrame);
        if (label->getString() != shown.back()) {
            shown.push_back(label->getString());
        }
    }
    EXPECT_THAT(shown, ElementsAre("", "a", "aก", "aก😀"));
    EXPECT_FALSE(modal->getTipAnimation());

    // The test drops its reference to this label at the end of the statement, and the animation
    // must still come to an end.
    modal->setTipString(make<engine::Label>(), "for a label that is gone", true);
    wait(200ms);
    EXPECT_FALSE(modal->getTipAnimation());
}

} // namespace
} // namespace zolta
