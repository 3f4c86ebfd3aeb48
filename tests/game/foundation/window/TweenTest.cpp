/*
 * Drives timed commands and colour actions by hand and compares what their targets show at chosen
 * moments. The command tests queue work with ZAnimaCenter::play and advance it only through pass,
 * so the order of frames decides what each check sees. That centre is shared, so these tests also
 * pass the empty frame in which a finished command ends. The gauge test needs no clock.
 */
#include "game/foundation/tween/Commands.h"
#include "game/foundation/tween/GaugeActions.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <gmock/gmock.h>

using namespace game;

namespace {

struct Ends : ZAnimaDelegate {
    void onAnimaEnd(ZAnimaCommand* command) override { flags.push_back(command->getFlag()); }
    std::vector<int> flags;
};

void pass(float dt) {
    ZAnimaCenter::getInstance()->update(dt);
}

TEST(Tween, ACommandEndsAFrameAfterItsLastValueAndTellsOnlyALivingDelegate) {
    struct Card : Node, ZAnimaObject {};
    const auto card = make<Card>();
    const auto label = make<Label>();
    Ends ends;
    auto gone = std::make_unique<Ends>();
    ZAnimaCenter::play(make<ZTransformCmd>(card, Point{10, 0}, ZTransformCmd::MoveBy, &ends, 1, 1.0));
    ZAnimaCenter::play(make<ZTransformCmd>(label, Point{0, 0}, ZTransformCmd::Scale, &ends, 2, 0.0));
    // The count runs from 10 to 0 and stands at 5 after 0.15 seconds. Its delegate dies before the
    // first frame, yet the label must still reach 0.
    ZAnimaCenter::play(make<ZLabelChangedCmd>(label, 10, 0, "x%d", gone.get()));
    gone.reset();

    pass(0.15F);
    EXPECT_EQ(label->getString(), "x5");
    EXPECT_EQ(label->getScaleX(), 1) << "a command of no duration never moves its target";
    pass(5);
    EXPECT_EQ(card->getPosition(), (Point{10, 0}));
    EXPECT_EQ(label->getString(), "x0");
    EXPECT_TRUE(card->isAnimaing());
    EXPECT_THAT(ends.flags, testing::ElementsAre(2));
    // The long frame set the card's last value, but the command still counts as running. Only this
    // next frame, though of zero length, ends it and adds flag 1.
    pass(0);
    EXPECT_FALSE(card->isAnimaing());
    EXPECT_THAT(ends.flags, testing::ElementsAre(2, 1));
}

TEST(Tween, TheFirstKindOfATransformsSetDecides) {
    struct Case {
        int kinds;
        Point position;
        Point scale;
        float rotation;
        std::uint8_t opacity;
    };
    using enum ZTransformCmd::Kind;
    // Each set starts from position {1, 1} and scale 1 with the point {0.5, 4}. MoveBy adds it to
    // give {1.5, 5}, Rotate takes its x, and Opacity turns 0.5 of 255 into 127.
    for (const Case& expected : {
             Case{MoveBy | MoveTo, {1.5F, 5}, {1, 1}, 0, 255},
             Case{MoveTo | Scale, {0.5F, 4}, {1, 1}, 0, 255},
             Case{Scale | Rotate | Opacity, {1, 1}, {0.5F, 4}, 0, 255},
             Case{Rotate | Opacity, {1, 1}, {1, 1}, 0.5F, 255},
             Case{Opacity | 0x40, {1, 1}, {1, 1}, 0, 127},
             Case{0x10 | 0x40, {1, 1}, {1, 1}, 0, 255},
         }) {
        const auto sprite = make<Sprite>();
        sprite->setPosition({1, 1});
        ZAnimaCenter::play(make<ZTransformCmd>(sprite, Point{0.5F, 4}, expected.kinds, nullptr, 0, 1.0));
        pass(0);
        pass(1);
        EXPECT_EQ(sprite->getPosition(), expected.position) << expected.kinds;
        EXPECT_EQ((Point{sprite->getScaleX(), sprite->getScaleY()}), expected.scale) << expected.kinds;
        EXPECT_EQ(sprite->getRotationX(), expected.rotation) << expected.kinds;
        EXPECT_EQ(sprite->getOpacity(), expected.opacity) << expected.kinds;
        pass(0);
    }
}

TEST(Tween, AContainerMovesAtOnceWhileItsChildFlies) {
    const auto sky = make<Node>();
    const auto lane = make<Node>();
    const auto cell = make<Node>();
    const auto face = make<Node>();
    sky->addChild(lane);
    sky->addChild(cell);
    cell->addChild(face);
    lane->setPosition({100, 40});
    ZAnimaCenter::play(make<ZMoveNodeCmd>(cell, sky, lane, Point{20, 0}, nullptr, 0, 1.0));
    pass(0.5F);
    EXPECT_EQ(cell->getParent(), lane.get());
    EXPECT_EQ(face->getParent(), sky.get());
    // The lane's place plus {20, 0} is {120, 40} in the sky, and the face, lent to the sky, is
    // halfway there from {0, 0}.
    EXPECT_EQ(face->getPosition(), (Point{60, 20}));
    pass(0.5F);
    pass(0);
    EXPECT_EQ(face->getParent(), cell.get());
    EXPECT_EQ(face->getPosition(), Point{});
}

TEST(Tween, GaugesTakeTheColourOfTheirShare) {
    ProgressTimer bar(create<Sprite>());
    for (const auto& [percent, color] : {std::pair{100.0F, Color{115, 204, 0}},
                                         {50.0F, {234, 209, 0}},
                                         {25.0F, {234, 126, 0}},
                                         {20.0F, {234, 44, 0}}}) {
        bar.setPercentage(percent);
        ZLineColorAction::setColor(&bar);
        EXPECT_EQ(bar.getColor(), color) << percent;
    }
    for (const auto& [value, color] : {std::pair{0, colors::kBlue},
                                       {20, colors::kRed},
                                       {50, colors::kYellow},
                                       {100, colors::kWhite},
                                       {101, Color{0, 255, 255}}}) {
        Label label;
        label.setColor(colors::kBlue);
        ZLabelColorAction action(1, 70, value, 100);
        action.startWithTarget(&label);
        // This puts the action at its end, so the colour answers to value and not to 70. For 0 the
        // expected blue is the colour the label started with.
        action.update(1);
        EXPECT_EQ(label.getColor(), color) << value;
    }
}

} // namespace
