/*
 * Draws one-texel pictures over a tiny stage and compares the middle pixel with a formula worked
 * out on the processor. The main test goes through every combination of mask, gray and alpha
 * texture, and reads colour and alpha in two separate passes, since a single blended pixel would
 * mix them. The others cover a premultiplied picture under a clear mask and a progress bar drawn
 * through an alpha texture.
 */
#include "game/foundation/widgets/ZRichSprite.h"

#include "game/foundation/widgets/ZProgressTimer.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/Texture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

// The alphas all differ, so a factor that is missing or taken from the wrong texture changes the
// result.
constexpr Rgba kTexel{200, 100, 50, 204};
constexpr Color kTint{255, 128, 255};
constexpr std::uint8_t kOpacity = 230;
constexpr std::uint8_t kMaskAlpha = 153;
constexpr std::uint8_t kTexturesAlpha = 191;
constexpr std::uint8_t kMasksAlpha = 102;

Ref<Texture> textureOf(Rgba color, AlphaMode mode = AlphaMode::Straight) {
    auto texture = make<Texture>(Image(1, 1, PixelFormat::Rgba8888, {color.r, color.g, color.b, color.a}, mode));
    // At this density one texel covers 8 x 8 points, the whole stage, so the middle pixel is far
    // from any edge.
    texture->setDensity(1.0F / 8);
    return texture;
}

Rgba centerOf(test::Stage& stage) {
    return test::pixelAt(stage.picture(), 4, 4);
}

/// The fragment that the sprite should give, written without blending: its colour, and its alpha seen as a gray.
std::pair<Rgba, Rgba> expectedFragment(bool mask, bool gray, bool alpha) {
    // Gray replaces the texel before the tint is applied: the luma 124.2 gives green 124.2 * 128 /
    // 255 = 62, where the plain texel gives 50.
    const double luma = 0.299 * kTexel.r + 0.587 * kTexel.g + 0.114 * kTexel.b;
    const auto channel = [&](double texel, double tint) {
        return static_cast<std::uint8_t>(std::lround((gray ? luma : texel) * tint / 255));
    };
    const double fromMask = mask ? kMaskAlpha / 255.0 : 1;
    // A mask brings its own alpha texture, which then counts in place of the picture's. With mask
    // and alpha the cover is 204 * 0.6 * 0.4 * 230 / 255 = 44.
    const double fromAlpha = alpha ? (mask ? kMasksAlpha : kTexturesAlpha) / 255.0 : 1;
    const auto cover = static_cast<std::uint8_t>(std::lround(kTexel.a * fromMask * fromAlpha * kOpacity / 255));
    return {{channel(kTexel.r, kTint.r), channel(kTexel.g, kTint.g), channel(kTexel.b, kTint.b)},
            {cover, cover, cover}};
}

TEST(ZRichSprite, DrawsEachCombinationOfMaskGrayAndAlphaByItsFormula) {
    test::Stage stage({8, 8});
    stage.add(make<ColorLayer>(Rgba{}, Size{8, 8}));
    ZRichSprite* sprite = stage.add(make<ZRichSprite>(), {4, 4});
    sprite->setColor(kTint);

    // Each bit of the counter is one feature, so 5 means mask and alpha without gray.
    for (int features = 0; features < 8; ++features) {
        const bool mask = features & 1;
        const bool gray = features & 2;
        const bool alpha = features & 4;
        SCOPED_TRACE(testing::Message() << "mask " << mask << ", gray " << gray << ", alpha " << alpha);

        // Under a mask the picture's own alpha texture must play no part.
        const Ref<Texture> texture = textureOf(kTexel);
        const Ref<Texture> cut = mask ? textureOf({9, 9, 9, kMaskAlpha}) : nullptr;
        if (alpha || mask) {
            texture->setMaskTexture(textureOf({9, 9, 9, kTexturesAlpha}));
        }
        if (alpha && mask) {
            cut->setMaskTexture(textureOf({9, 9, 9, kMasksAlpha}));
        }
        sprite->setMask(cut);
        sprite->setTexture(texture);
        sprite->setBlack(gray);
        const auto [color, cover] = expectedFragment(mask, gray, alpha);

        sprite->setOpacity(255);
        sprite->setBlendFunc(kBlendReplace);
        EXPECT_TRUE(test::isNear(centerOf(stage), color));

        sprite->setOpacity(kOpacity);
        // This blending multiplies the white layer behind the sprite by the fragment's alpha,
        // which makes the alpha readable as a gray.
        sprite->setBlendFunc({BlendFactor::Zero, BlendFactor::SrcAlpha});
        EXPECT_TRUE(test::isNear(centerOf(stage), cover));
    }

    // The last combination has all three features on, so its textures and its shader have to be
    // restored together.
    const Rgba before = centerOf(stage);
    stage.loseContext();
    EXPECT_EQ(centerOf(stage), before);
}

TEST(ZRichSprite, LeavesNothingOfAPremultipliedPictureWhereItsMaskIsClear) {
    test::Stage stage({8, 8});
    ZRichSprite* sprite = stage.add(make<ZRichSprite>(), {4, 4});
    sprite->setTexture(textureOf({}, AlphaMode::Premultiplied));
    // The colour of a premultiplied picture already contains its alpha, so the mask has to scale
    // the colour as well. Cutting the alpha alone could leave the white standing.
    sprite->setMask(textureOf({0, 0, 0, 0}));
    EXPECT_TRUE(test::isNear(centerOf(stage), {0, 0, 0}));

    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size{});
}

TEST(ZProgressTimer, DrawsThroughTheAlphaTextureOfItsSprite) {
    test::Stage stage({8, 8});
    const Ref<Texture> texture = textureOf({});
    texture->setMaskTexture(textureOf({0, 0, 0, 128}));
    ZProgressTimer* bar = stage.add(make<ZProgressTimer>(make<Sprite>(texture)), {4, 4});
    bar->setPercentage(100);
    bar->setOpacity(128);
    // Both halves must count: 255 * 128 / 255 * 128 / 255 is about 64.
    EXPECT_TRUE(test::isNear(centerOf(stage), {64, 64, 64}));
}

} // namespace
} // namespace game
