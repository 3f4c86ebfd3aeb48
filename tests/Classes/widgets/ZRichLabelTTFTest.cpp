/*
 * Tests a label that shifts itself slightly so that its top left corner falls on a whole screen
 * pixel, and that puts off measuring its text until the size or place is needed. The two interact:
 * a change of text, font or size moves the corner, so the place has to be worked out again from
 * the position that was asked for, not from the last shifted one. Most tests therefore compare
 * getPosition() with the requested point after such changes. getContentSize() is called where a
 * test wants the measuring done at once.
 */
#include "Classes/widgets/ZRichLabelTTF.h"

#include "platform/actions/Actions.h"
#include "tests/support/Finger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace zolta {
namespace {

using namespace engine;

bool isOnPixel(const Node& label, float scale) {
    const Point pixel = label.toWorld({0, label.getContentSize().height}) * scale;
    return (pixel - Point{std::round(pixel.x), std::round(pixel.y)}).length() < 0.001F;
}

TEST(ZRichLabelTTF, KeepsItsCornerOnAPixelWithoutDrifting) {
    constexpr Point kRequested{20.3F, 30.1F};
    for (const float scale : {1.0F, 2.0F}) {
        test::Stage stage({100, 100}, scale);
        const auto label = make<ZRichLabelTTF>("Gold", "", 13);
        const auto parent = make<Node>();
        parent->addChild(label);
        label->setPosition(kRequested);
        const Point first = label->getPosition();
        // Asking for the same point twice must give the same place, whatever shift the first call
        // added.
        label->setPosition(kRequested);
        EXPECT_EQ(label->getPosition(), first);

        // The changes pile up on one label, so a shift that was added to an earlier shift would
        // show as growing distance from kRequested.
        const std::function<void()> changes[] = {
            [&] {
                // Moves the label's corner by a fraction of a pixel without calling the label at
                // all.
                stage.add(parent, {0.2F, 0.35F});
            },
            [&] { label->setString("Gold\nand coins"); },
            [&] { label->setFontSize(14.2F); },
            [&] { label->setFontName("Arial-BoldMT"); },
            [&] {
                label->setDimensions({50.5F, 20.5F});
            },
        };
        for (const auto& change : changes) {
            change();
            EXPECT_TRUE(isOnPixel(*label, scale)) << "change " << &change - changes;
            // The nearest whole pixel is at most half a pixel away on each axis, which is 0.707
            // along the diagonal. Divided by the scale this is in the label's units, about 0.355
            // at scale 2.
            EXPECT_LE((label->getPosition() - kRequested).length(), 0.71F / scale);
        }
    }
}

TEST(ZRichLabelTTF, IsMeasuredOnceForATextFontAndSizeSetInARow) {
    constexpr Point kRequested{20.3F, 30.1F};
    test::Stage stage({100, 100}, 2);
    ZRichLabelTTF* label = stage.add(make<ZRichLabelTTF>("Gold", "", 13), kRequested);
    label->setPosition(kRequested);
    // Counted after the first placing, so just the three changes below can add to it. Measuring in
    // each setter would add three instead of one.
    const std::uint64_t before = Label::getMeasurementCount();
    label->setString("Gold and coins");
    label->setFontName("Arial-BoldMT");
    label->setFontSize(14.2F);
    label->setPosition(kRequested);
    EXPECT_TRUE(isOnPixel(*label, 2));
    EXPECT_LE((label->getPosition() - kRequested).length(), 0.71F / 2);
    EXPECT_EQ(Label::getMeasurementCount(), before + 1);
}

TEST(ZRichLabelTTF, TakesOneCoordinateAsIfItsNewTextHadBeenMeasuredAtOnce) {
    // One line of this face is 15 pixels high and two are 30, so the second line moves the label's aligned place by
    // half a pixel, which the coordinate that is kept must not miss.
    for (const float y : {30.1F, 30.4F, 30.6F, 30.9F}) {
        // Indexed by measuredAtOnce: entry 0 is the place with the measuring put off, entry 1 the
        // place with it forced before the move.
        Point where[2];
        for (const bool measuredAtOnce : {false, true}) {
            test::Stage stage({100, 100});
            ZRichLabelTTF* label = stage.add(make<ZRichLabelTTF>("Gold", "", 12), {20.3F, y});
            label->setPosition({20.3F, y});
            test::runFrames(1); // drawn, so aligned for its first text
            label->setString("Gold\nand coins");
            if (measuredAtOnce) {
                label->getContentSize();
            }
            // Sets x alone, so y has to be carried over from a place that already takes the second
            // line into account.
            label->setPositionX(25.6F);
            where[measuredAtOnce] = label->getPosition();
        }
        EXPECT_EQ(where[0], where[1]) << y;
    }
}

TEST(ZRichLabelTTF, ArrivesWhenItIsMovedByLessThanAPixelAFrame) {
    test::Stage stage({100, 100});
    ZRichLabelTTF* label = stage.add(make<ZRichLabelTTF>("+12", "", 12), {50, 10});
    // At sixty frames a second this is a third of a unit a frame. If each step started from the
    // rounded place, 10.33 would go back to 10 and the label would never leave.
    label->runAction(act::moveBy(1, {0, 20}));
    test::runFrames(70);
    EXPECT_NEAR(label->getPosition().y, 30, 1);
}

TEST(ZRichLabelTTF, StaysWhereItIsPutWhenEmptyShrunkOrFlattened) {
    constexpr Point kRequested{20.3F, 30.1F};
    const auto parent = make<Node>();
    const auto label = make<ZRichLabelTTF>();
    parent->addChild(label);
    label->setPosition(kRequested);
    EXPECT_EQ(label->getPosition(), kRequested);

    label->setScaleX(0.25F);
    label->setString("Gold");
    EXPECT_EQ(label->getPosition(), kRequested);

    label->setScale(1);
    // At scale 0 all points of the label fall on one spot, so no shift can be worked back from the
    // screen. The request has to stand as it is.
    parent->setScale(0);
    label->setPosition(kRequested);
    EXPECT_EQ(label->getPosition(), kRequested);

    // A card that flies in from a speck.
    parent->setScale(0.01F);
    // At scale 0.01 one unit on the screen is 100 of the label's own, so moving to the nearest
    // pixel could throw the label up to 50 units aside on each axis.
    label->setString("Kinnari Fragment");
    label->getContentSize();
    EXPECT_EQ(label->getPosition(), kRequested);
}

TEST(ZRichLabelTTF, CutsStrokeWidthsAndRefusesANullText) {
    const auto label = make<ZRichLabelTTF>("Gold", "", 12);
    // The width that is drawn loses its sign and its fraction: 2.9 and -2.7 both become 2, and 0.5
    // becomes 0. getStroke() still returns the number that was given.
    for (const auto& [given, drawn] : {std::pair{0.5F, 0.0F}, {2.9F, 2.0F}, {-2.7F, 2.0F}}) {
        label->setStroke(colors::kBlack, given, 0);
        EXPECT_EQ(label->getStyle().stroke, (TextStroke{colors::kBlack, drawn}));
        EXPECT_EQ(label->getStroke().size, given);
    }
    label->setShadow(4, colors::kRed, 200);
    // One distance of 4 becomes an offset to the right and down, as y grows upwards here.
    EXPECT_EQ(label->getStyle().shadow, (TextShadow{{4, -4}, 200, 0.1F, colors::kRed}));

    const test::LogCapture log;
    label->setString(static_cast<const char*>(nullptr));
    EXPECT_EQ(log.count("Invalid string"), 1);
    EXPECT_EQ(label->getString(), "Gold");
}

TEST(ZRichLabelTTF, ColoursItsGlyphsButNotTheirOutline) {
    test::Stage stage({60, 60});
    ZRichLabelTTF* label = stage.add(make<ZRichLabelTTF>("l", "Bold", 40), {30, 30});
    label->setStroke(colors::kGreen, 8, 0);
    label->setGradientColor({128, 0, 0}, colors::kBlue);
    const Image picture = stage.picture();
    // The upright of the letter covers the middle, and 7 pixels to the right is inside the outline
    // of width 8. Pure green there shows that the gradient does not tint the outline.
    EXPECT_TRUE(test::isNear(test::pixelAt(picture, 30, 30), {128, 0, 0}));
    EXPECT_TRUE(test::isNear(test::pixelAt(picture, 37, 30), {0, 255, 0}));
}

} // namespace
} // namespace zolta
