/*
 * Checks the widgets on small node trees and stages, without a running game. Most tests put a
 * widget into a state, act on it again through a touch, a loader or a notification, and read back
 * its geometry, colour or font. The expected numbers come from rules the widgets share with their
 * surroundings: how far a colour travels down a tree, how the content scale widens a tap, how a
 * file's order of properties must not matter.
 */
#include "game/foundation/text/ZFontManager.h"
#include "game/foundation/widgets/WidgetLoaders.h"
#include "game/foundation/widgets/ZRGBObject.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Notifications.h"
#include "platform/files/FileSystem.h"
#include "platform/layout/LayoutReader.h"
#include "platform/render/ColorLayer.h"
#include "tests/support/Finger.h"
#include "tests/support/Stage.h"
#include "tools/pack/layout/LayoutCompiler.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

// Only the parent keeps the child alive after the return, so the pointer is good for as long as
// the child stays in the tree.
template <class T, class... Args>
T* addTo(Node& parent, Args&&... args) {
    const Ref<T> child = make<T>(std::forward<Args>(args)...);
    parent.addChild(child);
    return child;
}

struct Cell : Node, ZRGBObject, ZGrayObject {};

TEST(ColorMixIns, ReachThroughPlainNodesAndSpritesAndGrayThroughEverything) {
    const auto cell = make<Cell>();
    auto* sprite = addTo<ZRichSprite>(*addTo<Node>(*cell));
    auto* label = addTo<ZRichLabelTTF2>(*sprite);
    auto* layer = addTo<ColorLayer>(*cell);
    auto* sheltered = addTo<ZRichSprite>(*layer);

    // Opacity passes through the plain node and the sprite down to the label. It reaches the
    // colour layer too but stops there, so the sprite below the layer keeps 255.
    cell->setOpacity(100);
    cell->setColor({200, 100, 50});
    EXPECT_EQ(label->getOpacity(), 100);
    EXPECT_EQ(layer->getOpacity(), 100);
    EXPECT_EQ(sheltered->getOpacity(), 255);

    // Setting the same values on the cell again treats the two differently: the unchanged opacity
    // is not passed down, so the sprite keeps its 7, while the colour is passed down again and
    // replaces the red.
    sprite->setOpacity(7);
    sprite->setColor(colors::kRed);
    cell->setOpacity(100);
    cell->setColor({200, 100, 50});
    EXPECT_EQ(sprite->getOpacity(), 7);
    EXPECT_EQ(sprite->getColor(), (Color{200, 100, 50}));

    // Gray is the luma of the label's colour: 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2, cut
    // to 124. The second call must not take that gray for the colour to restore.
    cell->setBlack(true);
    cell->setBlack(true);
    EXPECT_TRUE(sheltered->isBlack());
    EXPECT_EQ(label->getColor(), (Color{124, 124, 124}));
    // A colour set during the gray state does not last: switching gray off brings back the one
    // from before it.
    label->setColor(colors::kBlue);
    cell->setBlack(false);
    EXPECT_EQ(label->getColor(), (Color{200, 100, 50}));
}

TEST(ZRichButton, TakesALongTouchInAScrollViewForAScroll) {
    // The distance allowed for a tap grows with the content scale: 15 is already a scroll at scale
    // 1, while 20 is still a tap at scale 2. The last case moves 30 and taps all the same, because
    // the view takes no touches, which also shows that the finger has not left the button.
    const struct {
        float contentScale;
        bool viewTakesTouches;
        float way;
        bool isTap;
    } cases[] = {
        {1, true, 5, true}, {1, true, 15, false}, {2, true, 20, true}, {2, true, 30, false}, {1, false, 30, true}};

    test::Stage stage({200, 200});
    ScrollView* view = stage.add(make<ScrollView>());
    auto* button = addTo<ZRichButton>(*view->getContainer());
    button->setPreferredSize({100, 100});
    button->setPosition({100, 100});
    bool tapped = false;
    button->setHandler(ControlEvent::TouchUpInside, [&](Control*) { tapped = true; });

    for (const auto& each : cases) {
        director().setContentScale(each.contentScale);
        view->setTouchEnabled(each.viewTakesTouches);
        // A case that scrolled has moved the button along with the container, so the offset goes
        // back to zero before the next drag.
        view->setContentOffset({});
        test::drag({100, 100}, {100, 100 + each.way});
        // The exchange also clears the flag, otherwise one tap would count for the following
        // cases.
        EXPECT_EQ(std::exchange(tapped, false), each.isTap) << "case " << &each - cases;
        EXPECT_EQ(button->getState(), ControlState::Normal);
    }
}

TEST(ZRichButton, HasTheSizeOfItsBackgroundWhateverItsTitle) {
    const auto button = make<ZRichButton>("A title far wider than the frame", "", 20);
    const auto frame = make<ZRichSprite>();
    frame->setContentSize({20, 10});
    button->setBackgroundSpriteForState(frame, ControlState::Normal);
    EXPECT_EQ(button->getContentSize(), (Size{20, 10}));

    button->setPreferredSize({60, 40});
    EXPECT_EQ(frame->getBoundingBox(), (Rect{{}, {60, 40}}));

    // A sprite without a texture has no size to scale from. Its scale must stay 1 and the button
    // must keep the preferred 60 x 40.
    const auto empty = make<ZRichSprite>();
    button->setBackgroundSpriteForState(empty, ControlState::Normal);
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_EQ(empty->getScaleX(), 1);
    EXPECT_EQ(button->getContentSize(), (Size{60, 40}));
}

TEST(WidgetLoaders, GiveALabelAndAButtonsTitleTheirStrokeAndShadow) {
    LayoutReader reader;
    const LoadContext context{reader, nullptr, {}};
    const auto check = [&](NodeLoader& loader, Node& node, ZRichLabelTTF& label) {
        label.setFontName("simhei.ttf");
        loader.applyProperty(node, {PropertyId::StrokeColor, "#FF8000"}, context);
        loader.applyProperty(node, {PropertyId::StrokeSize, "2.5"}, context);
        loader.applyProperty(node, {PropertyId::ShadowOffset, "1,-2"}, context);
        loader.applyProperty(node, {PropertyId::ShadowColor, "#80FF8000"}, context);

        // The stroke size 2.5 is cut to 2. In the shadow colour the first pair of digits is the
        // alpha, 0x80 = 128, and the other three are red, green and blue.
        EXPECT_EQ(label.getStyle().stroke, (TextStroke{{255, 128, 0}, 2}));
        EXPECT_EQ(label.getStroke().opacity, 0);
        EXPECT_EQ(label.getStyle().shadow, (TextShadow{{1, -2}, 128, 0.1F, {255, 128, 0}}));
        // The loader replaces the font name set above. The size grows by one point for the stroke
        // and one for the shadow, although each of them arrives as two properties.
        EXPECT_EQ(label.getFontName(), "Arial-BoldMT");
        EXPECT_EQ(label.getFontSize(), Label::kDefaultFontSize + 2);
    };
    const auto label = make<ZRichLabelTTF2>();
    check(*make<ZRichLabelTTF2Loader>(), *label, *label);
    const auto button = make<ZRichButton>();
    check(*make<ZRichButtonLoader>(), *button, *button->getRichLabel());
}

TEST(WidgetLoaders, GiveAPointForEachPassOfStrokeAndShadowOnTopOfTheFontSizeWhateverTheOrderOfTheFile) {
    const std::string packed = pack::compileLayout(
        R"(<layout><label text="x" font-size="12.6" stroke="#000 2" shadow="#000 1,-1"/></layout>)", "A");
    const auto root = parseLayoutFile(asBytes(packed));
    ASSERT_TRUE(root && root->children.size() == 1);
    LayoutNode reversed = root->children[0];
    std::ranges::reverse(reversed.properties);
    // Makes sure that the reversed copy really has the font size after the stroke size. A loader
    // that simply set the size when it came last would lose the points already added and end at
    // 13, not 15.
    ASSERT_GT(std::ranges::find(reversed.properties, PropertyId::FontSize, &LayoutProperty::id),
              std::ranges::find(reversed.properties, PropertyId::StrokeSize, &LayoutProperty::id));

    LayoutReader reader;
    const LayoutNode* const orders[] = {&root->children[0], &reversed};
    for (const LayoutNode* description : orders) {
        const auto label = make<ZRichLabelTTF2>();
        make<ZRichLabelTTF2Loader>()->applyProperties(*label, *description, {reader, nullptr, {}});
        const auto button = make<ZRichButton>();
        make<ZRichButtonLoader>()->applyProperties(*button, *description, {reader, nullptr, {}});
        // 12.6 is cut to 12 and gains a point for each pass, and one more from the window's own pass.
        for (Node* node : {static_cast<Node*>(label.get()), static_cast<Node*>(button.get())}) {
            ZFontManager::replaceFont(node);
        }
        EXPECT_EQ(label->getFontSize(), 15);
        EXPECT_EQ(button->getRichLabel()->getFontSize(), 15);
    }
}

TEST(ZEditField, RaisesTheSceneWhileItHasTheKeyboard) {
    test::Stage stage({480, 320});
    stage.add(make<ZEditField>(), {100, 150});
    stage.add(make<ZEditField>(), {350, 130});
    // Twenty frames let the scene finish its move before its height is read.
    const auto settledHeight = [&] {
        test::runFrames(20);
        return stage.scene().getPosition().y;
    };

    // A touch beside both fields is claimed by nobody.
    EXPECT_EQ(touches().began(0, {100, 10}), nullptr);
    test::tap({100, 150});
    EXPECT_NEAR(settledHeight(), 142, 0.01);
    // The scene stands 142 higher now, so the second field, placed at 130, is seen at 272 and the
    // tap at 250 meets it. Both fields end at the same height on screen: 150 + 142 and 130 + 162
    // are both 292.
    test::tap({350, 250});
    EXPECT_NEAR(settledHeight(), 162, 1.01);
    EXPECT_TRUE(textInput().isKeyboardOpen());

    test::drag({350, 250}, {350, 10});
    EXPECT_NEAR(settledHeight(), 0, 0.01);
    EXPECT_FALSE(textInput().isKeyboardOpen());
}

TEST(ZDockPanel, LinesUpItsChildrenWhenTheyComeGoOrAreSaidToHaveChanged) {
    const auto panel = make<ZDockPanel>();
    const auto add = [&](float anchor, float width, float x) {
        auto* child = addTo<Node>(*panel);
        child->setAnchor({anchor, 0});
        child->setContentSize({width, 10});
        child->setPositionX(x);
        return child;
    };
    const auto places = [&] {
        // The panel lines up its children during a visit, so the places are only right after one.
        panel->visit({});
        std::vector<float> xs;
        for (const Node* child : panel->getChildren()) {
            xs.push_back(child->getPosition().x);
        }
        return xs;
    };
    Node* first = add(0, 10, 5);
    add(1, 10, 0);
    Node* second = add(0, 20, 0);
    add(0, 30, 0);
    add(1, 10, 100);
    // Children with anchor 0 run rightwards from the first of them, with gaps of 2: 5 + 10 + 2 =
    // 17, then 17 + 20 + 2 = 39. Those with anchor 1 run leftwards from the last of them: 100 - 10
    // - 2 = 88.
    EXPECT_EQ(places(), (std::vector<float>{5, 88, 17, 39, 100}));

    // A change of scale alone moves nothing, and a notification counts only when the panel is its
    // sender. Then the doubled width gives 5 + 20 + 2 = 27. Removing a child needs no
    // notification.
    first->setScaleX(2);
    notifications().post(ZDockPanel::kContextSizeChanged, first);
    EXPECT_EQ(places()[2], 17);
    notifications().post(ZDockPanel::kContextSizeChanged, panel);
    EXPECT_EQ(places()[2], 27);
    second->removeFromParent();
    EXPECT_EQ(places(), (std::vector<float>{5, 88, 27, 100}));
}

TEST(ZTransformNode, AppliesItsExtraTransformAfterItsOwn) {
    const auto node = make<ZTransformNode>();
    node->setPosition({10, 0});
    node->setTransform(Affine{}.scaled(2, 2));
    // The node's own position comes first, giving 11, 1, and the doubling then gives 22, 2. The
    // other order would give 12, 2.
    EXPECT_EQ(node->toWorld({1, 1}), (Point{22, 2}));
}

} // namespace
} // namespace game
