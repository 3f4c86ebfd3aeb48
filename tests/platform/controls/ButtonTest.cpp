/*
 * Drives buttons, a slider and a menu with simulated fingers and checks the events, states and
 * geometry that follow. The button tests share a fixture whose handlers append a word to one
 * string, so its text shows which events fired and in what order. Touches enter at stage
 * coordinates and come back as handler calls. One test sets a button's states directly, without a
 * stage, to see which look it picks.
 */
#include "platform/controls/Button.h"

#include "platform/controls/Menu.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/support/Finger.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::drag;
using test::tap;

Ref<Sprite> spriteOfSize(Size size) {
    auto sprite = make<Sprite>();
    sprite->setContentSize(size);
    return sprite;
}

/// A button of 40 x 20 at (50, 50) of a scroll view that shows 100 x 100 of its 100 x 300.
class ButtonTouch : public testing::Test {
protected:
    ButtonTouch() {
        view->setContainerSize({100, 300});
        view->setDirection(ScrollDirection::Vertical);
        // Off here so that the view takes no part in the touches; the test of sharing turns it on.
        view->setTouchEnabled(false);
        view->getContainer()->addChild(button);
        button->setPreferredSize({40, 20});
        button->setPosition(kCenter);
        button->setHandler(ControlEvent::TouchUpInside, [this](Control*) { events += "in "; });
        button->setHandler(ControlEvent::TouchUpOutside, [this](Control*) { events += "out "; });
    }

    static constexpr Point kCenter{50, 50};
    test::Stage stage{{200, 200}};
    ScrollView* view = stage.add(make<ScrollView>(Size{100, 100}));
    Ref<Button> button = make<Button>();
    std::string events;
};

TEST_F(ButtonTouch, IsHighlightedWhileTheFingerIsOnItAndTellsWhereItLifted) {
    touches().began(0, kCenter);
    EXPECT_EQ(button->getState(), ControlState::Highlighted);
    // Held, it grows about its middle, where it is drawn as where it is hit.
    const Rect held = button->getBoundingBox();
    EXPECT_NEAR(held.size.width, 40 * 1.06F, 1e-3F);
    EXPECT_NEAR(held.left() + held.right(), 2 * kCenter.x, 1e-3F);
    EXPECT_EQ(touches().began(1, kCenter), nullptr);
    // Held, the button reaches 21.2 to each side of x 50, so x 90 is off it and the highlight goes
    // before the finger lifts.
    touches().moved(0, {90, 50});
    EXPECT_EQ(button->getState(), ControlState::Normal);
    touches().ended(0, {90, 50});
    tap(kCenter);
    EXPECT_EQ(events, "out in ");
    EXPECT_EQ(button->getBoundingBox().size, (Size{40, 20}));
}

TEST_F(ButtonTouch, TakesNoTouchWhereItCannotBeSeenOrUsed) {
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"hidden", [&](bool on) { button->setVisible(!on); }},
        {"hidden ancestor", [&](bool on) { view->setVisible(!on); }},
        {"disabled", [&](bool on) { button->setEnabled(!on); }},
        {"scrolled out",
         [&](bool on) {
             // Moves the button from y 50 to y 130: outside the 100 high view but still on the 200
             // high stage, so it is the view's clipping that has to refuse the touch.
             view->setContentOffset({0, on ? 80.0F : 0});
         }},
        {"exited", [&](bool on) { on ? view->onExit() : view->onEnter(); }},
    };
    for (const auto& [name, set] : obstacles) {
        set(true);
        EXPECT_EQ(touches().began(0, button->getWorldAnchor()), nullptr) << name;
        set(false);

        // Now the obstacle comes up between touch and lift. The lift must not count as a press,
        // and no highlight may be left behind.
        touches().began(0, kCenter);
        set(true);
        touches().ended(0, button->getWorldAnchor());
        set(false);
        EXPECT_EQ(events.find("in"), std::string::npos) << name << " while held";
        EXPECT_EQ(button->getState(), ControlState::Normal) << name;
    }
}

TEST_F(ButtonTouch, SharesItsTouchWithTheScrollViewAroundIt) {
    view->setTouchEnabled(true);
    tap(kCenter);
    EXPECT_EQ(events, "in ");
    drag(kCenter, {50, 20});
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -30);

    view->setContentOffset({});
    // With this priority the button keeps the touch from the view, so the drag that scrolled by 30
    // above now scrolls nothing.
    button->setTouchPriority(-100);
    drag(kCenter, {50, 20});
    EXPECT_EQ(view->getContentOffset().y, 0);
}

TEST_F(ButtonTouch, MayBeDestroyedByItsHandler) {
    const Weak<Button> link = button.get();
    button->setHandler(ControlEvent::TouchUpInside, [this](Control* sender) {
        sender->removeFromParent();
        // Drops the test's own reference after the parent's. The next line still reads the
        // captured this, so the closure has to live until it returns.
        button = nullptr;
        events = "gone";
    });
    tap(kCenter);
    EXPECT_EQ(events, "gone");
    EXPECT_FALSE(link);
}

TEST(Button, ShowsTheLookOfItsStateAndFallsBackToTheNormalOne) {
    const auto normal = spriteOfSize({20, 10});
    const auto off = spriteOfSize({10, 10});
    const auto label = make<Label>("Go");
    const auto button = make<Button>(label, normal);
    button->setPreferredSize({60, 30});
    button->setBackgroundSpriteForState(off, ControlState::Disabled);
    button->setTitleForState("Wait", ControlState::Disabled);
    // Highlighted gets a colour but neither background nor title, so those two have to come from
    // the normal state.
    button->setTitleColorForState(colors::kRed, ControlState::Highlighted);
    EXPECT_FALSE(off->isVisible());

    button->setHighlighted(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(label->getString(), "Go");
    EXPECT_EQ(label->getColor(), colors::kRed);

    button->setEnabled(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(off->isVisible());
    EXPECT_EQ(off->getBoundingBox(), (Rect{{}, {60, 30}}));
    EXPECT_EQ(label->getString(), "Wait");
    EXPECT_EQ(label->getColor(), colors::kWhite);

    button->setTitleLabelForState(spriteOfSize({8, 8}), ControlState::Disabled);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(button->getTitleLabel()->getPosition(), (Point{30, 15}));
}

TEST(Slider, FollowsTheFingerWithinItsRange) {
    test::Stage stage({200, 100});
    Slider* slider = stage.add(make<Slider>(spriteOfSize({100, 10}), nullptr, nullptr), {100, 50});
    slider->setRange(10, 20);
    std::vector<float> values;
    slider->setHandler(ControlEvent::ValueChanged, [&](Control*) { values.push_back(slider->getValue()); });
    // The track is 100 wide around x 100, so it runs from 50 to 150. The finger passes 75, 125,
    // 175 and 225. At 75 it is a quarter along: 10 + 0.25 * 10 = 12.5; then come 17.5 and the
    // limit, 20. At 225 the value stays 20 and no further event is heard.
    drag({75, 50}, {225, 50}, 3);
    EXPECT_EQ(values, (std::vector<float>{12.5F, 17.5F, 20}));
}

TEST(Menu, ActivatesOnlyAnItemThatIsShownAndEnabled) {
    test::Stage stage({100, 100});
    int activations = 0;
    const auto item = make<MenuItem>([&](MenuItem*) { ++activations; });
    item->setContentSize({20, 20});
    Menu* menu = stage.add(make<Menu>(), {50, 50});
    menu->addChild(item);

    tap({50, 50});
    // Lifted outside the 20 x 20 item, so it must not activate; the one activation counted at the
    // end is the tap's.
    drag({50, 50}, {90, 90});
    item->setEnabled(false);
    EXPECT_EQ(touches().began(0, {50, 50}), nullptr);
    item->setEnabled(true);
    menu->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(activations, 1);
}

} // namespace
} // namespace engine
