/*
 * Plays small animations written as XML on a character instance, advances them by director frames
 * and checks what is drawn and which events are heard. The fixture is its own observer: show loads
 * a character and puts an instance on the stage, tick runs one frame, and the ruler's x then reads
 * as the animation frame on display. The first tick after a timed play call shows the start frame,
 * whatever the length of that tick. Play calls that take a single float render that frame at once.
 */
#include "Classes/Zolta-Animation/ZtContentKeyframe.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "tests/support/Characters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

using namespace zolta_animation;
using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

std::string eventKey(int time) {
    return imageKey(time, "b", fmt::format("<Event>{}</Event>", time));
}

struct Playback : testing::Test, Characters, ZtCharaInstObserver {
    void actionOnAnimationEnd(ZtAnimation*, ZtCharaInst* instance) override { actionOnCustomEvent("end", instance); }
    void actionOnCustomEvent(std::string_view event, ZtCharaInst*) override {
        heard.emplace_back(event);
        if (react) {
            // The reaction is taken out of the member before it runs, so events that it sets off
            // itself are recorded but do not start it again.
            std::exchange(react, nullptr)();
        }
    }

    void show(std::string_view animations) {
        hero = load(animations);
        hero->setDelegate(this);
        hero->addToWorld(&stage.scene());
    }

    /// Where the ruler stands after a tick of that many 32nds of a second, which floats hold exactly.
    float tick(int frames) {
        director().runFrame(static_cast<float>(frames) / 32);
        return rulerAt(0);
    }

    // Reads the left edge of one quad, rounded to hundredths against float error. The result is -1
    // when there are too few quads, which tells an empty picture from a ruler at 0.
    float rulerAt(std::size_t index) const {
        const auto quads = quadsOf(*hero);
        return index < quads.size() ? std::round(quads[index].bottomLeft.position.x * 100) / 100 : -1;
    }

    // Gives one letter per quad in the order of the atlases: a for the texture of frame a, b for
    // any other.
    std::string textures() const {
        std::string names;
        for (const auto& atlas : hero->getAtlases()) {
            names.append(atlas->getTotalQuads(),
                         atlas->getTexture() == frames().findFrame("a")->getTexture() ? 'a' : 'b');
        }
        return names;
    }

    Stage stage{{192, 64}};
    LogCapture log;
    Ref<ZtCharaInst> hero;
    std::vector<std::string> heard;
    std::function<void()> react;
};

TEST_F(Playback, StartTimeRateAndRepeatsLeadToAutoDestroy) {
    show(animationXml("run", 20, rulerLayer()));
    // Starting 0.25 s in at 64 frames a second means frame 16. Each 32nd of a second then adds two
    // frames.
    hero->playAniByName("run", 0.25F, 64, 2, true, 0);
    EXPECT_EQ(tick(1), 16);
    EXPECT_EQ(tick(1), 18);
    EXPECT_EQ(tick(2), 2) << "the second pass starts at 0, with what was left of the tick";
    EXPECT_TRUE(hero->getParent());
    // Ten 32nds add 20 frames to 2. The second of two passes is over, so 22 is not wrapped and the
    // instance leaves its parent.
    EXPECT_EQ(tick(10), 22) << "a loop that has been removed does not start over";
    EXPECT_FALSE(hero->getParent());
    EXPECT_THAT(heard, ElementsAre("end", "end"));
}

TEST_F(Playback, OnlyASinglePassEndsWithoutAutoDestroy) {
    show(animationXml("run", 4, rulerLayer()));
    // The first tick only shows frame 0, so 21 ticks move 20 frames, or five passes of four. A
    // repeat of 3 without auto-destroy loops on just like 0, and auto-destroy does nothing to an
    // endless loop.
    for (const auto& [repeat, autoDestroy, ends] : {std::tuple{1U, false, 1U}, {3U, false, 5U}, {0U, true, 5U}}) {
        heard.clear();
        hero->playAniByName("run", 0, 32, repeat, autoDestroy, 0);
        for (int i = 0; i <= 20; ++i) {
            tick(1);
        }
        EXPECT_EQ(heard.size(), ends) << repeat;
        EXPECT_TRUE(hero->getParent());
    }
}

TEST_F(Playback, ADelayedPlayWaitsAndGivesWayToTheNextButNotToAnUnknownName) {
    show(animationXml("run", 50, rulerLayer()));
    hero->playAniByName("run", 0, 32, 0, false, 0.25F);
    // The delay of 0.25 s, or 8 frames, is counted from this tick. After 7 frames nothing is drawn
    // yet; 4 more make 11, which leaves 3 for the animation.
    tick(0);
    EXPECT_EQ(tick(7), -1);
    hero->playAniByName("fly", true);
    EXPECT_EQ(log.lines(Severity::Mistake).size(), 1U);
    EXPECT_EQ(tick(4), 3);

    hero->playAniByName("run", 0, 32, 1, false, 0.25F);
    // This call cancels the delayed one: 40 frames later, well past the delay, its still frame is
    // on display.
    hero->playAniByName("run", 12.5F);
    tick(20);
    EXPECT_EQ(tick(20), 12.5F);
}

TEST_F(Playback, EventsBetweenTwoFramesFireInOrderAndAroundTheLoop) {
    show(animationXml("run", 10, layerXml("", eventKey(0) + eventKey(2) + eventKey(4) + eventKey(6) + eventKey(8))));
    hero->playAniByName("run", 0, 32, true);
    tick(0);
    // Moving from 0 to 5 passes the keys 2 and 4. The next 7 frames lead to 12, which is frame 2
    // of the second pass.
    tick(5);
    tick(7);
    EXPECT_THAT(heard, ElementsAre("0", "2", "4", "6", "8", "end", "0", "2"));

    heard.clear();
    hero->playAniByName("run", 7.0F);
    EXPECT_THAT(heard, testing::IsEmpty()) << "a first render fires only what lies exactly on its frame";
    // Going from 7 back to 1 counts as running through the loop, so 8 and 0 fire, but no end is
    // reported.
    hero->setAni(hero->getAnimationByName("run"), 1);
    EXPECT_THAT(heard, ElementsAre("8", "0"));
}

TEST_F(Playback, AnObserverMayPlayRenderOrDropTheInstance) {
    show(animationXml("run", 4, rulerLayer()) + animationXml("hit", 9, layerXml("", eventKey(0) + eventKey(1))));
    hero->playAniByName("run", 0, 32, true);
    react = [this] { hero->playAniByName("hit", 0, 32, false); };
    tick(0);
    // The end makes the observer play hit. The frame under way stays as it was drawn, unwrapped at
    // 5, and hit begins with the next tick.
    EXPECT_EQ(tick(5), 5);
    tick(1);
    EXPECT_THAT(heard, ElementsAre("end", "0"));

    react = [this] { hero->playAniByName("run", 3.0F); };
    EXPECT_EQ(tick(1), 3);

    const Weak<ZtCharaInst> watched = hero.get();
    // Gives up the test's reference and the parent's inside the callback. Nothing may keep the
    // instance alive once playAniByName is back.
    react = [this] { std::exchange(hero, nullptr)->removeFromParent(); };
    hero->playAniByName("hit", 0.0F);
    EXPECT_FALSE(watched);
}

TEST_F(Playback, AnInstanceOutlivesItsCharacterAndThenLetsGoOfTheTexture) {
    const Texture* texture = frames().findFrame("a")->getTexture();
    show(animationXml("run", 20, rulerLayer()));
    hero->playAniByName("run", 0, 32, true);
    manager().destroyCharactorForId("hero");
    tick(0);
    EXPECT_EQ(tick(3), 3);

    // The raw pointer is good only while something owns the texture, so a counted reference is
    // taken before the frames are cleared. A count of 1 at the end means it is the last.
    const Ref<const Texture> held = texture;
    frames().clear();
    std::exchange(hero, nullptr)->removeFromParent();
    director().runFrame(0);
    EXPECT_EQ(held->getReferenceCount(), 1);
}

TEST_F(Playback, ASubAnimationFollowsItsParentOrLoopsOnItsOwnClock) {
    show(animationXml("inner", 4, rulerLayer()) +
         animationXml("run", 50,
                      layerXml("", animaKey(10, "inner")) +
                          layerXml("", animaKey(10, "inner", "<TimeInher>0</TimeInher>"))));
    // The start time is frame 12, two frames after the keys at 10, so both copies begin at 2. The
    // first follows its parent and runs on past the 4 frames of inner. The second, with TimeInher
    // 0, shows 4 and then starts over.
    hero->playAniByName("run", 12.0F / 32, 32, false);
    std::vector<float> inherited;
    std::vector<float> own;
    for (int i = 0; i < 5; ++i) {
        inherited.push_back(tick(1));
        own.push_back(rulerAt(1));
    }
    EXPECT_THAT(inherited, ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(own, ElementsAre(2, 3, 4, 0, 1));
}

TEST_F(Playback, NoBlendCrossesAChangeOfContent) {
    show(animationXml("run", 20,
                      layerXml("", imageKey(0, "a", "<Interps><Interp type='linear' target='Trans'/></Interps>") +
                                       imageKey(10, "b", "<Trans>20,0</Trans>") + nullKey(15))));
    // Frame 5 is halfway between the keys, where a linear blend would have moved the quad off 0.
    // The keys show different images, so there is none.
    hero->playAniByName("run", 5.0F);
    EXPECT_EQ(rulerAt(0), 0);
    hero->playAniByName("run", 15.0F);
    EXPECT_THAT(hero->getAtlases(), testing::IsEmpty());
}

TEST_F(Playback, AnAttachedNodeFollowsItsLayerThroughAnimations) {
    // The image does not exist, so the layer draws nothing, yet its key still gives an attached
    // node a pose and a colour.
    const std::string hand = imageKey(2, "missing", "<Rot>30</Rot><Trans>40,20</Trans><Color>#80FF8000</Color>");
    show(animationXml("idle", 9, rulerLayer()) +
         animationXml("wave", 9, rulerLayer() + layerXml("hand", hand + nullKey(5))));
    EXPECT_EQ(log.count("the pframe is NULL"), 1);
    const auto sword = make<Sprite>();
    hero->attach(sword, "hand");
    hero->playAniByName("idle", 3.0F);
    EXPECT_EQ(sword->getParent(), hero);
    EXPECT_EQ(sword->getPosition(), Point{});

    hero->playAniByName("wave", 1.0F);
    EXPECT_EQ(sword->nodeToParentTransform(), (Affine{0, 0, 0, 0, 0, 0})) << "hidden before the first key";
    // Frame 2 is the key itself; 6 lies past the null key at 5, where the node keeps its last
    // pose. Trans 40,20 becomes 20,10, and the point 10,0 turned by 30 degrees adds 8.660,5. The
    // colour is written alpha first, so 0x80 becomes the opacity 128.
    for (const float frame : {2.0F, 6.0F}) {
        hero->playAniByName("wave", frame);
        const Point tip = sword->nodeToParentTransform().apply(Point{10, 0});
        EXPECT_NEAR(tip.x, 20 + 8.660, 1e-3);
        EXPECT_NEAR(tip.y, 10 + 5, 1e-3);
        EXPECT_EQ(sword->getColor(), (Color{255, 128, 0}));
        EXPECT_EQ(sword->getOpacity(), 128);
    }

    hero->unattach(sword);
    hero->playAniByName("wave", 1.0F);
    EXPECT_FALSE(sword->getParent());
    EXPECT_EQ(sword->getPosition(), (Point{20, 10}));
}

TEST_F(Playback, ReplacedContentShowsInTheRunningPlaybackOfThatInstanceOnly) {
    show(animationXml("inner", 9, layerXml("", imageKey(0, "a"))) +
         animationXml("run", 50,
                      rulerLayer() + layerXml("nest", animaKey(0, "inner")) + layerXml("late", imageKey(6, "a"))));
    load(animationXml("pair", 9, layerXml("", imageKey(0, "b")) + layerXml("", imageKey(0, "a"))), "donor");
    hero->playAniByName("run", 0, 32, true);
    // The search for a is limited to inner, in whatever layer, so the ruler keeps its texture and
    // only the nested quad changes.
    hero->replaceContent("a", std::nullopt, "inner", "b");
    tick(0);
    EXPECT_EQ(textures(), "ab");
    hero->replaceContent("a", "ruler", "run", "pair", "donor");
    tick(1);
    EXPECT_EQ(textures(), "bab");

    ZtNullKeyframe nothing;
    // With neither layer nor animation given, the call reaches every place whose original content
    // is a, including those replaced before.
    hero->replaceContent("a", std::nullopt, std::nullopt, nothing);
    tick(1);
    EXPECT_EQ(textures(), "");
    // Only two quads appear, since late has its first key at frame 6 and the playback is at 3.
    hero->replaceContent("a", std::nullopt, std::nullopt, frames().findFrame("b"));
    tick(1);
    EXPECT_EQ(textures(), "bb") << "each place has kept its own time";
    EXPECT_TRUE(hero->hasContent("a"));
    EXPECT_FALSE(hero->hasContent("b"));

    show("");
    hero->playAniByName("run", 0.0F);
    EXPECT_EQ(textures(), "aa");
}

TEST_F(Playback, LayersAreAddedAndReplacedWhilePlaying) {
    show(animationXml("run", 50, rulerLayer("body")));
    load(animationXml("gear", 9, layerXml("hat", imageKey(0, "b"))), "donor");
    const ZtAnimation* shared = hero->getAnimationByName("run");
    hero->playAniByName("run", 0, 32, true);
    tick(0);
    // There is no layer tail in run and no character nobody. A refused call must leave the
    // animation object itself in place.
    EXPECT_FALSE(hero->insertLayer("hat", "gear", "donor", "run", "tail"));
    EXPECT_FALSE(hero->replaceLayer("body", "run", "hat", "gear", "nobody"));
    EXPECT_EQ(hero->getAnimationByName("run"), shared);

    // The new layer goes in before body and the appended one after it, hence b, a, b.
    EXPECT_TRUE(hero->insertLayer("hat", "gear", "donor", "run", "body"));
    hero->appendLayer("hat", "gear", "donor", std::nullopt);
    tick(1);
    EXPECT_EQ(textures(), "bab");
    EXPECT_TRUE(hero->replaceLayer("body", std::nullopt, "hat", "gear", "donor"));
    tick(1);
    EXPECT_EQ(textures(), "bbb");
    EXPECT_EQ(hero->getAtlases().size(), 1U);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(Playback, AFrameLooksLikeItsReferencePicture) {
    Badge badge;
    frames().addFrame("plain", &badge.plain);
    frames().addFrame("trimmed", &badge.trimmed);
    frames().addFrame("rotated", &badge.rotated);
    const auto masked = plainTexture({60, 220, 120}, 32);
    masked->setMaskTexture(paintTexture(32, 32, [](int x, int y) {
        return Rgba{0, 0, 0, static_cast<std::uint8_t>(std::hypot(x - 15.5, y - 15.5) < 14 ? 255 : 0)};
    }));
    addFrame("masked", masked);
    show(animationXml("turned", 9, layerXml("", imageKey(0, "rotated", "<Center>20,16</Center><Rot>90</Rot>"))) +
         animationXml("all", 9,
                      layerXml("", imageKey(0, "plain")) + layerXml("", imageKey(0, "trimmed", "<Trans>40,0</Trans>")) +
                          layerXml("", imageKey(0, "rotated", "<Trans>80,0</Trans><Color>#80FFFFFF</Color>")) +
                          layerXml("", animaKey(0, "turned", "<Trans>120,0</Trans><Color>#FFFFFF00</Color>")) +
                          layerXml("", imageKey(0, "masked", "<Trans>146,0</Trans>"))));
    hero->setScale(2);
    hero->setPosition({4, 16});
    hero->playAniByName("all", 0.0F);
    const Image picture = stage.picture();
    EXPECT_TRUE(matchesReference(picture, "character"));
    // The badge frames, the nested one included, go into one draw call, and the masked texture
    // takes the other.
    EXPECT_EQ(renderer().getDrawCallCount(), 2);

    hero->setFlipX(true);
    // Flip and opacity are worked into the quads when a frame is rendered, not when the node is
    // drawn, so setting them changes no picture yet.
    hero->setOpacity(51);
    EXPECT_TRUE(looksLike(stage.picture(), picture, kExact)) << "until the next render";
    hero->playAniByName("all", 0.0F);
    EXPECT_EQ(quadsOf(*hero).at(0).topRight.position, (Point{-20, 16}));
    EXPECT_EQ(quadsOf(*hero).at(0).topRight.color.a, 51);

    // The badge's frames are members of a local.
    frames().clear();
    manager().removeAllCharactor();
    std::exchange(hero, nullptr)->removeFromParent();
}

} // namespace
