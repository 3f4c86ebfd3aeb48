/*
 * Draws sprites, nine-slices, progress timers, a batch node and a scene fade on a small stage and
 * checks what comes out. The first three tests hand a build function to expectPicture, which runs
 * it for each stored form of the badge frame and holds every result against one reference picture.
 * The batch test compares two pictures drawn on the spot, and the last two step the director by
 * fixed amounts of time and read a pixel or a percentage. Stage and badge belong to the fixture,
 * so each test gets fresh ones.
 */
#include "platform/render/FadeScene.h"
#include "platform/render/NineSlice.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/scene/Director.h"
#include "tests/platform/render/Art.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using test::isNear;
using test::looksLike;
using test::pixelAt;

namespace {

class NodePicturesTest : public testing::Test {
protected:
    /// What `build` shows must match the reference however the frame is stored, and after a lost context.
    void expectPicture(std::string_view reference, const std::function<void(SpriteFrame*)>& build) {
        const test::LogCapture log;
        for (SpriteFrame* frame : {&badge.plain, &badge.trimmed, &badge.rotated}) {
            stage.scene().removeAllChildren();
            stage.add(make<ColorLayer>(Rgba{30, 34, 44}));
            build(frame);
            EXPECT_TRUE(test::matchesReference(stage.picture(), reference, {.share = 0.003}));
            // One call goes to the colour layer and one to everything `build` adds, so a build has
            // to stay within a single material.
            EXPECT_EQ(renderer().getDrawCallCount(), 2);
        }
        // The nodes built from the rotated frame, the last in the loop, are still on the stage, so
        // they are what must come back pixel for pixel.
        const Image before = stage.picture();
        stage.loseContext();
        EXPECT_TRUE(looksLike(stage.picture(), before, test::kExact));
        EXPECT_TRUE(log.lines().empty());
    }

    /// The middle of a cell of a grid five wide, counted from the top left.
    static Point cell(int index) {
        const int column = index % 5;
        const int row = index / 5;
        // World y grows upwards while rows count downwards: index 7 is column 2 of row 1 and gives
        // {120, 24}.
        return {static_cast<float>(24 + 48 * column), static_cast<float>(96 - 24 - 48 * row)};
    }

    test::Stage stage{{240, 96}, 2};
    test::Badge badge;
};

TEST_F(NodePicturesTest, Sprites) {
    expectPicture("sprites", [&](SpriteFrame* frame) {
        std::vector<Sprite*> sprites;
        for (int i = 0; i < 10; ++i) {
            sprites.push_back(stage.add(make<Sprite>(frame), cell(i)));
            sprites.back()->setScale(2);
        }
        // Holds for all three frames, so how a frame is stored must not show in the size of its
        // sprite.
        EXPECT_EQ(sprites[0]->getContentSize(), (Size{20, 16}));
        sprites[1]->setFlippedX(true);
        sprites[2]->setFlippedY(true);
        sprites[3]->setRotation(90);
        sprites[4]->setRotation(30);
        sprites[5]->setColor({255, 160, 60});
        sprites[6]->setOpacity(100);
        sprites[7]->setScale(-1, 3);
        // A sprite without a texture must neither add a draw call nor log anything, as
        // expectPicture checks both.
        sprites[8]->setTexture(nullptr);
        sprites[9]->setTextureRect({{1, 3}, {8, 6}});
    });
}

TEST_F(NodePicturesTest, NineSlices) {
    expectPicture("nine-slices", [&](SpriteFrame* frame) {
        const Insets insets{4, 5, 6, 3};
        stage.add(make<NineSlice>(frame, insets), {16, 76});
        // Smaller than any two insets together, the least being 3 + 4 = 7, so opposite borders
        // cannot both keep their full thickness.
        stage.add(make<NineSlice>(frame, insets), {16, 46})->setContentSize({5, 4});
        stage.add(make<NineSlice>(frame, insets), {16, 20})->setContentSize({10, 32});
        stage.add(make<NineSlice>(frame, insets), {85, 48})->setContentSize({100, 80});
        NineSlice* thirds = stage.add(make<NineSlice>(), {190, 48});
        thirds->setContentSize({80, 64});
        // The frame comes after the size here, and no insets are given, unlike in the four above.
        thirds->setFrame(frame);
        thirds->setOpacity(160);
    });
}

TEST_F(NodePicturesTest, ProgressTimers) {
    // The share is one of the trimmed picture, so the untrimmed frame would look different.
    expectPicture("progress-timers", [&](SpriteFrame* frame) {
        std::vector<ProgressTimer*> timers;
        for (const float percentage : {25.0F, 60.0F, 95.0F, 40.0F, 30.0F, 50.0F, 50.0F, 50.0F, 50.0F, 100.0F}) {
            const auto sprite = make<Sprite>(frame == &badge.plain ? &badge.trimmed : frame);
            // The size is read before push_back adds the timer, so the first one lands in cell 0.
            timers.push_back(stage.add(make<ProgressTimer>(sprite), cell(static_cast<int>(timers.size()))));
            timers.back()->setScale(2);
            timers.back()->setPercentage(percentage);
        }
        timers[3]->setReversed(true);
        timers[4]->setMidpoint({0.25F, 0.25F});
        timers[5]->setBar({0, 0.5F}, {1, 0});
        timers[6]->setBar({0.5F, 0}, {0, 1});
        timers[7]->setBar({0.5F, 0.5F}, {1, 0});
        timers[7]->setReversed(true);
        timers[8]->setBar({1, 0.5F}, {1, 0});
        timers[8]->getSprite()->setFlippedX(true);
        timers[9]->setOpacity(100);
        // A timer without a sprite has to leave both the picture and the draw call count as they
        // are.
        stage.add(make<ProgressTimer>())->setPercentage(50);
    });
}

TEST_F(NodePicturesTest, ABatchNodeLooksLikePlainSpritesAndUsesItsAtlasMaterial) {
    // Puts the same six sprites under whichever parent it is given. Among them are one of a
    // foreign texture, a faint one, a hidden one and, added last, one that its order of -1 puts
    // beneath the others.
    const auto fill = [&](Ref<Node> parent) {
        stage.scene().removeAllChildren();
        for (int i = 0; i < 6; ++i) {
            const auto sprite =
                i == 2 ? make<Sprite>(test::plainTexture({0, 255, 0}, 40)) : make<Sprite>(&badge.rotated);
            sprite->setPosition({static_cast<float>(i * 12), 0});
            sprite->setOpacity(i == 3 ? 70 : 255);
            sprite->setVisible(i != 4);
            parent->addChild(sprite, i == 5 ? -1 : 0);
        }
        stage.add(parent, {40, 40})->setScale(2);
        return stage.picture();
    };
    const auto batch = make<SpriteBatchNode>(badge.sheet, 2);
    // The plain parent goes first so that the batch is the one left on the stage for the second
    // half of the test.
    const Image plain = fill(make<Node>());
    EXPECT_TRUE(looksLike(fill(batch), plain, test::kExact));

    struct Silhouette : TextureAtlas {
        Material getMaterial() const override {
            Material material = TextureAtlas::getMaterial();
            // With a source factor of zero the sprite's own colour adds nothing, so on the black
            // stage its quads leave black.
            material.blend.source = BlendFactor::Zero;
            return material;
        }
    };
    // The new atlas is made without a texture, yet the batch must still report the sheet
    // afterwards.
    batch->setTextureAtlas(make<Silhouette>());
    EXPECT_EQ(batch->getTexture(), badge.sheet);
    // Pixel (70, 112) is about point (35, 40), which sprite 0, centred on (40, 40), covers alone.
    // The batch matched `plain` exactly, so this is also its colour before the new atlas.
    EXPECT_NE(pixelAt(plain, 70, 112), (Rgba{0, 0, 0}));
    EXPECT_EQ(pixelAt(stage.picture(), 70, 112), (Rgba{0, 0, 0}));
}

TEST_F(NodePicturesTest, AFadeGoesThroughBlack) {
    stage.add(make<ColorLayer>(Rgba{200, 0, 0}));
    const auto next = make<Scene>();
    next->addChild(make<ColorLayer>(Rgba{0, 200, 0}));
    director().pushScene(make<FadeScene>(1.0F, next));
    // Each colour is checked before time moves on, at 0, 0.25, 0.5, 0.75 and 1 second: the old
    // scene darkens in the first half and the new one brightens in the second.
    for (const Rgba expected : {Rgba{200, 0, 0}, {100, 0, 0}, {0, 0, 0}, {0, 100, 0}, {0, 200, 0}}) {
        EXPECT_TRUE(isNear(pixelAt(stage.picture(), 5, 5), expected));
        director().runFrame(0.25F);
    }
}

TEST_F(NodePicturesTest, ProgressToStartsFromThePresentPercentageButOverFromAFullBar) {
    ProgressTimer* timer = stage.add(make<ProgressTimer>());
    for (const auto& [start, halfWay] :
         {std::pair{20.0F, 40.0F}, {99.99F, 79.995F}, {100.0F, 30.0F}, {250.0F, 30.0F}}) {
        timer->setPercentage(start);
        timer->runAction(act::progressTo(1, 60));
        director().runFrame(0);
        director().runFrame(0.5F);
        EXPECT_NEAR(timer->getPercentage(), halfWay, 0.001) << start;
        // This brings the total to 1.1 seconds, past the end of the action, so the timer is free
        // for the next start value.
        director().runFrame(0.6F);
        EXPECT_EQ(timer->getPercentage(), 60);
    }
}

} // namespace
