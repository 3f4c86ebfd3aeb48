/*
 * Checks how the renderer gathers quads into draw calls and what reaches the pixels, by building
 * small scenes on a 32 by 32 point stage. Most tests place sprites through the stage, then ask
 * colorAt or countDrawCalls, both of which draw a frame first. Clip and Drawing are helper nodes:
 * one confines its children to a rectangle, the other runs a callback in the middle of a frame, so
 * that state can change while quads are still queued. After each test the fixture's destructor
 * checks that no OpenGL error was logged.
 */
#include "platform/render/Renderer.h"

#include "platform/render/ColorLayer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureAtlas.h"
#include "platform/scene/Director.h"
#include "tests/platform/render/Art.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using test::isNear;
using test::pixelAt;
using test::plainTexture;

namespace {

constexpr Rgba kBlack{0, 0, 0};
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};

struct Clip : Node {
    // The qualified call names Node's own version, since virtual dispatch from a constructor would
    // not reach a class derived from this one anyway.
    explicit Clip(Size size) { Node::setContentSize(size); }

    void visit(const Affine& parentToWorld) override {
        const Affine toWorld = nodeToParentTransform().then(parentToWorld);
        // The scope must stay alive while the content is visited; it ends on return, so siblings
        // visited later are not cut by it.
        const ClipScope scope({{}, getContentSize()}, toWorld);
        visitContent(toWorld);
    }
};

struct Drawing : Node {
    explicit Drawing(std::function<void()> work) : m_work(std::move(work)) {}
    // Runs between the drawing of the nodes before and after it in the tree, which is what lets a
    // test act while a frame is being put together.
    void draw(const Affine&) override { m_work(); }

    std::function<void()> m_work;
};

template <class T>
T* addTo(Node* parent, Ref<T> child, Point position) {
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

class RendererTest : public testing::Test {
protected:
    // Members are destroyed after this body has run, so the log can still be read here.
    ~RendererTest() override { EXPECT_EQ(log.count("OpenGL error"), 0); }

    /// The colour at a whole point of the world.
    Rgba colorAt(int x, int y) { return pixelAt(stage.picture(), x * 2, 63 - y * 2); }

    int countDrawCalls() {
        director().drawNow();
        return renderer().getDrawCallCount();
    }

    // Declared before the stage so that it also catches what is logged while the stage is set up.
    test::LogCapture log;
    test::Stage stage{{32, 32}, 2};
};

TEST_F(RendererTest, OnlyAChangeOfMaterialAmongVisibleQuadsStartsADrawCall) {
    const auto texture = plainTexture(kRed);
    const auto other = plainTexture(kGreen);
    const auto program = make<ShaderProgram>(ShaderProgram::kStandardVertexSource,
                                             "uniform float u_gray; void main() { gl_FragColor = vec4(u_gray); }");
    // The number is the draw calls expected for four sprites of which the middle two are changed.
    // A change of material gives the runs A, BB, A and so 3 calls; a fourth call would mean that
    // two equal materials were not joined.
    const std::tuple<const char*, std::function<void(Sprite&)>, int> cases[] = {
        {"tint", [](Sprite& sprite) { sprite.setOpacity(9); }, 1},
        {"texture", [&](Sprite& sprite) { sprite.setTexture(other); }, 3},
        {"blend", [](Sprite& sprite) { sprite.setBlendFunc(kBlendReplace); }, 3},
        {"program", [&](Sprite& sprite) { sprite.setShaderProgram(program); }, 3},
        {"uniform", [](Sprite& sprite) { sprite.setGray(1); }, 3},
        {"off screen",
         [&](Sprite& sprite) {
             sprite.setTexture(other);
             // At x = 40 the sprite lies beyond the 32 points of the stage. It must be dropped
             // before its other texture can split the run of the two that remain.
             sprite.setPositionX(40);
         },
         1},
    };
    for (const auto& [name, change, drawCalls] : cases) {
        stage.scene().removeAllChildren();
        for (int i = 0; i < 4; ++i) {
            Sprite* sprite = stage.add(make<Sprite>(texture), {16, 16});
            if (i == 1 || i == 2) {
                change(*sprite);
            }
        }
        // The count must not depend on whether anything is rasterised.
        for (const bool rasterising : {true, false}) {
            renderer().setRasterising(rasterising);
            EXPECT_EQ(countDrawCalls(), drawCalls) << name;
        }
    }
}

TEST_F(RendererTest, NothingIsQueuedWhereNothingCanBeSeenNorOfAnEmptyRectangle) {
    const auto texture = plainTexture(kRed);
    // A clip of no area at the origin of the world, around a sprite that takes in the origin.
    addTo(stage.add(make<Clip>(Size{}), {0, 0}), make<Sprite>(texture), {0, 0});
    EXPECT_EQ(countDrawCalls(), 0);

    stage.scene().removeAllChildren();
    Sprite* sprite = stage.add(make<Sprite>(texture), {16, 16});
    EXPECT_EQ(countDrawCalls(), 1);
    // Four wide but of no height. The sprite has been drawn already, so it also has to notice that
    // it became empty, and below that it is no longer so.
    sprite->setTextureRect({{}, {4, 0}});
    EXPECT_EQ(countDrawCalls(), 0);
    sprite->setTextureRect({{}, {4, 4}});
    EXPECT_EQ(countDrawCalls(), 1);
}

// Negative zero compares equal to zero, while a comparison of bytes would tell them apart. The
// colour and the count check that the sprite still comes out plain red in one call.
TEST_F(RendererTest, ASpriteOfANegativeZeroGrayOrBrightnessIsDrawnWithTheStockMaterial) {
    // Equal to the stock material's zero, but not by its bits.
    const std::pair<const char*, std::function<void(Sprite&)>> cases[] = {
        {"gray", [](Sprite& sprite) { sprite.setGray(-0.0F); }},
        {"brightness", [](Sprite& sprite) { sprite.setBrightness(-0.0F); }},
    };
    const auto texture = plainTexture(kRed);
    for (const auto& [name, change] : cases) {
        stage.scene().removeAllChildren();
        change(*stage.add(make<Sprite>(texture), {16, 16}));
        EXPECT_EQ(colorAt(16, 16), kRed) << name;
        EXPECT_EQ(countDrawCalls(), 1) << name;
    }
}

TEST_F(RendererTest, ASpriteFollowsEachChangeOfItsMaterialAfterItHasBeenDrawn) {
    const auto grayOut = make<ShaderProgram>(ShaderProgram::kStandardVertexSource, R"(
        uniform float u_gray;
        void main() { gl_FragColor = vec4(u_gray, 0.0, 1.0, 1.0); })");
    const auto useGrayOut = [&](Sprite& sprite, Texture&) { sprite.setShaderProgram(grayOut); };
    const auto nothing = [](Sprite&, Texture&) {};
    using Change = std::function<void(Sprite&, Texture&)>;
    // The first change prepares the sprite, the second is the one under test. The gray case needs
    // its program first: u_gray is the red channel there, so going from 0 to 1 turns blue into
    // magenta.
    const std::tuple<const char*, Change, Change> cases[] = {
        {"texture", nothing, [](Sprite& sprite, Texture&) { sprite.setTexture(plainTexture(kGreen)); }},
        {"blend", nothing,
         [](Sprite& sprite, Texture&) {
             sprite.setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
         }},
        {"program", nothing, useGrayOut},
        {"gray", useGrayOut, [](Sprite& sprite, Texture&) { sprite.setGray(1); }},
        {"brightness", [](Sprite&, Texture& texture) { texture.setMaskTexture(plainTexture({})); },
         [](Sprite& sprite, Texture&) { sprite.setBrightness(0.5F); }},
        {"mask of its texture", nothing,
         [](Sprite&, Texture& texture) {
             // The sprite itself is not touched here, so it has to find out from its texture that
             // its material is different.
             texture.setMaskTexture(plainTexture({0, 0, 0, 0}));
         }},
    };
    for (const auto& [name, firstChange, secondChange] : cases) {
        // A lambda may not name a structured binding before C++20's rules, which not every compiler here follows.
        const Change& before = firstChange;
        const Change& after = secondChange;
        // New for every case, as a case may leave a mask on it. The second call of `drawn` may
        // find that mask already set, which does no harm because just its final colour is used.
        const auto texture = plainTexture(kRed);
        // The colour before the change, if it is drawn before the change, and after it.
        const auto drawn = [&](bool first) {
            stage.scene().removeAllChildren();
            Sprite* sprite = stage.add(make<Sprite>(texture), {16, 16});
            before(*sprite, *texture);
            // Reading the colour draws the sprite, so whatever it keeps from a drawing is in place
            // before the second change.
            const std::optional<Rgba> unchanged = first ? std::optional(colorAt(16, 16)) : std::nullopt;
            after(*sprite, *texture);
            return std::pair(unchanged, colorAt(16, 16));
        };
        const auto [unchanged, changedLater] = drawn(true);
        // Guards against a change that shows nothing, for which the comparison below would pass
        // even if the sprite ignored it.
        EXPECT_NE(changedLater, unchanged) << name;
        EXPECT_EQ(changedLater, drawn(false).second) << name;
    }
}

TEST_F(RendererTest, ARowOfSpritesDrawnAgainLooksAsIfEachWereVisitedForTheFirstTime) {
    // Of a class of its own, which draws itself twice.
    struct Twice : Sprite {
        using Sprite::Sprite;
        void draw(const Affine& toWorld) override {
            Sprite::draw(toWorld);
            // The second copy lies 6 points higher, so a row that drew this sprite as a plain one
            // would lose it and the pictures would differ.
            Sprite::draw(toWorld.translated(0, 6));
        }
    };
    // That of the middle one is premultiplied, so that the sprite fades its tint itself rather than leave it to the
    // blend.
    const Ref<Texture> textures[] = {plainTexture(kRed), plainTexture(kGreen),
                                     plainTexture(kBlue, 8, AlphaMode::Premultiplied)};
    const auto grayOut = make<ShaderProgram>(ShaderProgram::kStandardVertexSource,
                                             "uniform float u_gray; void main() { gl_FragColor = vec4(u_gray); }");
    // Overlapping sprites in a holder, the middle one of which the change is made to; the one drawn twice is last but
    // one.
    const auto build = [&] {
        stage.scene().removeAllChildren();
        Node* holder = stage.add(make<Node>(), {2, 3});
        for (int i = 0; i < 5; ++i) {
            // Centres are 5 points apart, from x = 5 to x = 25. The textures repeat after three,
            // so child 2 is the blue premultiplied one and its neighbours are green and red.
            addTo(holder, make<Sprite>(textures[i % 3]), {5.0F + 5 * i, 12});
        }
        addTo(holder, make<Twice>(textures[0]), {10, 20});
        addTo(holder, make<Sprite>(textures[1]), {14, 20});
        return holder;
    };
    using Change = std::function<void(Node&, Sprite&)>;
    const std::pair<const char*, Change> cases[] = {
        {"nothing", [](Node&, Sprite&) {}},
        {"hidden", [](Node&, Sprite& middle) { middle.setVisible(false); }},
        {"given a child",
         [&](Node&, Sprite& middle) {
             addTo(&middle, make<Sprite>(textures[0]), {0, 0});
         }},
        {"turned", [](Node&, Sprite& middle) { middle.setRotation(30); }},
        {"scaled", [](Node&, Sprite& middle) { middle.setScale(1.5F); }},
        {"placed by its corner", [](Node&, Sprite& middle) { middle.setPlacedByCorner(true); }},
        {"anchored elsewhere",
         [](Node&, Sprite& middle) {
             middle.setAnchor({0.25F, 1});
         }},
        {"moved",
         [](Node&, Sprite& middle) {
             middle.setPosition({7.5F, 9.25F});
         }},
        {"narrowed",
         [](Node&, Sprite& middle) {
             middle.setTextureRect({{}, {3, 8}});
         }},
        {"faded", [](Node&, Sprite& middle) { middle.setOpacity(100); }},
        // One that shows: an opaque sprite on black looks the same replacing what lies beneath as blended over it.
        {"of another blend",
         [](Node&, Sprite& middle) {
             middle.setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
         }},
        {"grayed",
         [&](Node&, Sprite& middle) {
             middle.setShaderProgram(grayOut);
             middle.setGray(0.5F);
         }},
        {"changing the tree as it is drawn",
         [&](Node& holder, Sprite& middle) {
             // Once, from within the middle one: the next one goes, the one after gets a child, and so many come,
             // behind and at the end, that the children move in memory.
             const auto work = [&holder, &textures, done = false]() mutable {
                 // The flag is part of the closure. Each call of the change makes a new closure,
                 // so the old tree and the fresh one each go through the upheaval once.
                 if (std::exchange(done, true)) {
                     return;
                 }
                 holder.removeChild(holder.childAt(3));
                 // After the removal, index 3 is the sprite that was at index 4.
                 addTo(holder.childAt(3), make<Sprite>(textures[1]), {2, 2});
                 for (int i = 0; i < 4; ++i) {
                     const auto sprite = make<Sprite>(textures[i % 3]);
                     sprite->setPosition({6.0F + 4 * i, 26});
                     // The order alternates between -1 and 0, so two of the four go beneath the
                     // row and two come on top, while the holder is still in the midst of drawing
                     // its children.
                     holder.addChild(sprite, i % 2 - 1);
                 }
             };
             addTo(&middle, make<Drawing>(work), {0, 0});
         }},
        {"in a scaled holder", [](Node& holder, Sprite&) { holder.setScale(0.75F); }},
        {"in a turned holder", [](Node& holder, Sprite&) { holder.setRotation(90); }},
    };
    const auto changeIn = [](Node& holder, const Change& change) { change(holder, *holder.childAt<Sprite>(2)); };
    for (const auto& [name, change] : cases) {
        Node* holder = build();
        stage.picture();
        stage.picture();
        // Without this the test could pass for nothing: after two pictures the children must
        // really be drawn as a row, or there would be no kept state for the change to upset.
        ASSERT_TRUE(holder->childAt(0)->isDrawnInRow());
        changeIn(*holder, change);
        const Image again = stage.picture();
        // A new tree that gets the change before its first drawing serves as the reference.
        changeIn(*build(), change);
        EXPECT_TRUE(test::looksLike(again, stage.picture(), test::kExact)) << name;
    }
}

TEST_F(RendererTest, ATextureWhoseMaskChangesWhileItsQuadsAreQueuedStartsAnotherRun) {
    const auto texture = plainTexture(kRed);
    const auto mask = plainTexture({0, 0, 0, 0});
    stage.add(make<Sprite>(texture), {8, 8});
    stage.add(make<Drawing>([&] { texture->setMaskTexture(mask); }));
    stage.add(make<Sprite>(texture), {24, 24});
    // Both pixels have to come from one picture. The mask stays on the texture after the frame, so
    // in a second one the first sprite would be masked as well.
    const Image picture = stage.picture();
    EXPECT_EQ(pixelAt(picture, 16, 47), kRed);
    EXPECT_EQ(pixelAt(picture, 48, 15), kBlack);
}

TEST_F(RendererTest, AProgramReadsAllThreeTextureUnitsEvenWhenTheyAreUploadedLate) {
    // Switched off before the textures are made and drawn, so that they are not needed until
    // colorAt asks for a picture.
    renderer().setRasterising(false);
    const Ref<Texture> textures[] = {plainTexture(kRed), plainTexture(kGreen), plainTexture(kBlue)};
    const auto program = make<ShaderProgram>(ShaderProgram::kStandardVertexSource, R"(
        uniform sampler2D u_texture, u_mask, u_alpha;
        varying vec2 v_texCoord;
        void main() {
            gl_FragColor = vec4(texture2D(u_texture, v_texCoord).r, texture2D(u_mask, v_texCoord).g,
                                texture2D(u_alpha, v_texCoord).b, 1.0);
        })");
    stage.add(make<Drawing>([&] {
        Quad quad;
        quad.setRect({{}, {32, 32}});
        renderer().drawQuad({program, textures[0], textures[1], textures[2], kBlendReplace}, quad, {});
    }));
    // Each texture supplies one channel, so white needs all three in their right units. With the
    // first two swapped, for instance, red and green would both be 0.
    EXPECT_EQ(colorAt(5, 5), (Rgba{255, 255, 255}));
}

TEST_F(RendererTest, MoreQuadsThanIndicesReachTakeASecondCall) {
    const auto texture = plainTexture({255, 255, 255});
    TextureAtlas atlas(texture, 100);
    Quad quad;
    quad.setRect({{}, {1, 1}});
    // 16384 quads have 65536 vertices, as many as 16-bit indices can tell apart. The loop makes
    // one more, the green one, which lies on top of the others and shows whether the second call
    // was made.
    for (std::size_t i = 0; i <= 16384; ++i) {
        quad.setColor(i < 16384 ? kRed : kGreen);
        // The atlas starts with room for 100 quads, so it has to grow as later indices are
        // written.
        atlas.updateQuad(quad, i);
    }
    stage.add(make<Drawing>([&] { atlas.drawQuads({}); }));
    EXPECT_EQ(colorAt(0, 0), kGreen);
    EXPECT_EQ(renderer().getDrawCallCount(), 2);
    // Leaves the first ten quads, all of them red, so the green one must be gone.
    atlas.resizeCapacity(10);
    EXPECT_EQ(colorAt(0, 0), kRed);
}

TEST_F(RendererTest, ATextureMayGoWhileItsQuadsAreQueued) {
    // Sprite and texture are temporaries that go when the callback returns, while their quad may
    // still be queued; the green sprite is drawn after that.
    stage.add(make<Drawing>([] { make<Sprite>(plainTexture(kRed))->visit({}); }));
    stage.add(make<Sprite>(plainTexture(kGreen)), {16, 16});
    EXPECT_EQ(colorAt(0, 0), kRed);
    EXPECT_EQ(colorAt(16, 16), kGreen);
}

TEST_F(RendererTest, ClipsNestAndFollowTheLetterbox) {
    viewport().setDesignSize({16, 8}); // 4 pixels a point, with bars of 16 pixels above and below
    Node* outer = stage.add(make<Clip>(Size{8, 4}), {2, 1});
    // Its corner is at (8, 3) in the world and it reaches far beyond the outer clip, which ends at
    // (10, 5), so 2 by 2 points are left.
    Node* inner = addTo(outer, make<Clip>(Size{20, 20}), {6, 2});
    addTo(inner, make<ColorLayer>(kGreen, Size{99, 99}), {-50, -50});
    // This clip starts at x = 12, to the right of the outer one, so the two have nothing in common
    // and no blue may show from here.
    addTo(addTo(outer, make<Clip>(Size{4, 4}), {10, 0}), make<ColorLayer>(kBlue, Size{99, 99}), {-50, -50});
    // Runs from -50 to 3 inside the outer clip, which is up to x = 5 in the world. Being drawn
    // after the inner clips, it also shows that the outer one is in force again.
    addTo(outer, make<ColorLayer>(kRed, Size{53, 99}), {-50, -50});
    stage.add(make<ColorLayer>(kBlue, Size{99, 99}), {15, -50});

    const Image picture = stage.picture();
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            // Takes the middle of the pixel back to design points. Row 47 gives y = 0.125 and row
            // 16 gives 7.875, so the rows outside these fall in the bars, where black is expected.
            const Point point{(static_cast<float>(column) + 0.5F) / 4, (47.5F - static_cast<float>(row)) / 4};
            const Rgba expected = Rect{{8, 3}, {2, 2}}.contains(point)    ? kGreen
                                  : Rect{{2, 1}, {3, 4}}.contains(point)  ? kRed
                                  : Rect{{15, 0}, {1, 8}}.contains(point) ? kBlue
                                                                          : kBlack;
            ASSERT_EQ(pixelAt(picture, column, row), expected) << column << ", " << row;
        }
    }
}

TEST_F(RendererTest, NothingReachesTheScreenWhileRasterisingIsOff) {
    ColorLayer* layer = stage.add(make<ColorLayer>(kRed));
    director().drawNow();
    renderer().setRasterising(false);
    layer->setColor(kGreen.color());
    director().drawNow();
    // The red channel is still 255 from the first frame; had the green one been rasterised, it
    // would be 0.
    EXPECT_EQ(gl::readPixels(0, 1, 1)[0], 255);
    // A picture is rasterised even so, and the next line checks that taking it leaves the switch
    // off.
    EXPECT_EQ(colorAt(0, 0), kGreen);
    EXPECT_FALSE(renderer().isRasterising());
}

TEST_F(RendererTest, ARenderTextureKeepsItsHolesUnrasterisedAndThroughALostContext) {
    renderer().setRasterising(false);
    stage.add(make<ColorLayer>(Rgba{200, 200, 200}));
    RenderTexture* dim = stage.add(make<RenderTexture>(Size{32, 32}), {16, 16});
    dim->getSprite()->setBlendFunc(kBlendStraight);
    const auto hole = make<Sprite>(plainTexture(kBlack));
    // Adds no colour and scales what is there by one minus the sprite's alpha. An opaque sprite
    // therefore brings the alpha in the texture down to 0 and lets the layer below show through.
    hole->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    const auto punch = [&](Point where) {
        hole->setPosition(where);
        hole->visit({});
    };

    // An alpha of 102 is 0.4 of full, so the gray of 200 shows as 200 * 0.6 = 120 wherever no hole
    // is punched.
    dim->beginWithClear({0, 0, 0, 102});
    punch({4, 4});
    {
        // Cuts the hole around (20, 8) off at y = 8, so (20, 7) is open and (20, 8) is dim. The
        // expectation at (20, 24) would fail if the texture came out upside down.
        const ClipScope lowerHalf({{0, 0}, {32, 8}}, {});
        punch({20, 8});
    }
    dim->end();
    stage.loseContext();
    // Begins without clearing, so the earlier holes must survive both the lost context and this
    // second round. The one sprite has moved since, so visiting it again could not bring them
    // back.
    dim->begin();
    punch({4, 28});
    dim->end();

    const std::tuple<int, int, std::uint8_t> expectations[] = {{4, 4, 200},  {20, 7, 200},  {20, 8, 120},
                                                               {4, 28, 200}, {20, 24, 120}, {28, 28, 120}};
    for (const auto& [x, y, gray] : expectations) {
        EXPECT_TRUE(isNear(colorAt(x, y), {gray, gray, gray})) << x << ", " << y;
    }
}

TEST_F(RendererTest, ARenderTextureInsideAClipNeitherTakesNorLosesThatClip) {
    RenderTexture* canvas = stage.add(make<RenderTexture>(Size{8, 8}), {28, 28});
    Node* clip = stage.add(make<Clip>(Size{2, 2}));
    clip->addChild(make<Drawing>([canvas] {
        // The clip of 2 by 2 points is in force here. It must not reach into the canvas, whose far
        // corner is read at (31, 31).
        canvas->begin();
        make<ColorLayer>(kGreen)->visit({});
        canvas->end();
    }));
    // Drawn after the canvas is ended, so red at (1, 1) and black at (2, 2) show that the clip is
    // back.
    clip->addChild(make<ColorLayer>(kRed));
    // The canvas is visited before the callback fills it, so its content is made in this frame for
    // the next one to show.
    director().drawNow();
    EXPECT_EQ(colorAt(31, 31), kGreen);
    EXPECT_EQ(colorAt(1, 1), kRed);
    EXPECT_EQ(colorAt(2, 2), kBlack);
}

TEST_F(RendererTest, AGeneratedTextureIsAskedForAgainOnlyAfterALostContext) {
    int generated = 0;
    const auto generate = [&] {
        ++generated;
        return Image(1, 1, PixelFormat::Rgb888, {0, 0, 255});
    };
    // The image comes from a direct call, which makes the count 1; the function itself is handed
    // over as well, to be asked again later.
    stage.add(make<Sprite>(make<Texture>(generate(), generate)))->setScale(8);
    auto stale = plainTexture(kRed);
    EXPECT_EQ(colorAt(0, 0), kBlue);
    EXPECT_EQ(generated, 1);

    // An object of the old context that goes before the rebuild must not delete a name that is now another's.
    gl::contextDestroyed();
    const auto context = GlContext::createHeadless(64, 64);
    // A new context gives out texture names afresh, so these two may get the numbers that the blue
    // and the stale texture had before.
    stage.add(make<Sprite>(plainTexture(kGreen)), {10, 10});
    stage.add(make<Sprite>(plainTexture(kGreen)), {20, 20});
    stale = nullptr;
    GlObject::rebuildAll();
    // One more call, made by the rebuild, and none from the drawing in between.
    EXPECT_EQ(generated, 2);
    EXPECT_EQ(colorAt(0, 0), kBlue);
    EXPECT_EQ(colorAt(10, 10), kGreen);
    EXPECT_EQ(colorAt(20, 20), kGreen);
}

} // namespace
