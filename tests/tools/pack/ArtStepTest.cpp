/*
 * Runs the art step on small manifests and judges the packed result as the game would see it. The
 * sheet test loads the frames through the sprite cache, draws one and compares pixels at its
 * edges. The others check which jobs a second run repeats, and that a faulty manifest is reported
 * with its line.
 */
#include "Classes/resources/ZFileUtils.h"
#include "Classes/resources/ZSourceCache.h"
#include "platform/render/Sprite.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"
#include "tests/tools/pack/PackFixture.h"

#include <fmt/format.h>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ArtStepTest = test::PackFixture;

// The parameters are the texture format and the scale of the stage.
class SheetTest : public test::PackFixture, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(SheetTest, ATrimmedAndTurnedFrameIsShownAsItWasDrawn) {
    const char* texture = std::get<0>(GetParam());
    const int scale = std::get<1>(GetParam());
    // The two rectangles fill 12 by 30 units at 4, 2 of a 40 by 40 frame, which leaves a margin on
    // every side to trim. The second manifest adds a frame to the same sheet, so the parts of a
    // sheet spread over files must be joined.
    put("art/a.xml", fmt::format(R"(<art><sheet name="ui/s" texture="{}"><frame name="flag.png" size="40 40">
        <rect x="4" y="2" width="12" height="16" fill="#f00"/><rect x="4" y="18" width="12" height="14" fill="#00f"/>
        </frame></sheet></art>)",
                                 texture));
    put("art/b.xml",
        R"(<art><sheet name="ui/s"><frame name="other.png" size="30 9"><rect width="30" height="9" fill="#0f0"/>
        </frame></sheet></art>)");
    ASSERT_THAT(packStep("art").mistakes, IsEmpty());

    engine::FileUtils::setRoots(content("").string(), content("data").string());
    engine::FileUtils::setInstance(
        std::make_unique<zolta::ZFileUtils>([](std::string_view) { return ""; }, [scale] { return scale == 2; }));
    test::Stage stage({40, 40}, static_cast<float>(scale));
    zolta::ZSourceCache* cache = zolta::ZSourceCache::getInstance();
    cache->addSpriteFramesWithPList("ui/s.plist");
    ASSERT_TRUE(cache->findSpriteFrame("other.png"));
    const engine::FrameGeometry geometry = cache->findSpriteFrame("flag.png")->getGeometry();
    EXPECT_TRUE(geometry.rotated);
    // The size is that of the upright drawing after trimming, 16 + 14 = 30 high, even though the
    // frame lies turned in the texture.
    EXPECT_EQ(geometry.rect.size, (engine::Size{12, 30}));

    stage.add(engine::make<engine::Sprite>(cache->findSpriteFrame("flag.png")), {20, 20});
    const engine::Image picture = stage.picture();
    const auto at = [&](int x, int y) { return test::pixelAt(picture, x * scale, y * scale); };
    // The filled area spans x 4 to 15 and y 2 to 31. These are its first red and last blue pixels,
    // and the next two checks look one unit outside, where the background of the far corner must
    // show. A lost trim offset or a wrong turn would move these edges. The tolerance allows for
    // the loss of a compressed texture.
    EXPECT_TRUE(test::isNear(at(4, 2), {255, 0, 0, 255}, 12));
    EXPECT_TRUE(test::isNear(at(15, 31), {0, 0, 255, 255}, 12));
    EXPECT_TRUE(test::isNear(at(3, 2), at(39, 39)));
    EXPECT_TRUE(test::isNear(at(15, 32), at(39, 39)));
}

// Each format is tried at each scale, which makes four runs.
INSTANTIATE_TEST_SUITE_P(Textures, SheetTest, testing::Combine(testing::Values("png", "pkm"), testing::Values(1, 2)));

TEST_F(ArtStepTest, ExpandsAFamilyAndRedrawsOnlyTheMemberThatChanged) {
    const auto manifest = [](std::string_view second) {
        // Doubled braces come out of fmt as single ones, for the manifest's own expressions, and
        // the lone pair takes the sign of the second row. The raw string needs its x delimiter
        // because `url(#f)` is followed by a quote, which would end a plain one.
        return fmt::format(R"x(<art><template name="dot" half="{{w/2}}">
            <filter id="f"><feDropShadow dx="0" dy="0"/></filter>
            <emoji x="{{half}}" y="{{half}}" size="{{w}}" filter="url(#f)">{{sign}}</emoji></template>
            <picture name="p{{n}}.png" size="16 16" ld="no"><rows>
              n sign
              1 🟥
              2 {}
            </rows><apply template="dot"/></picture></art>)x",
                           second);
    };
    put("art/a.xml", manifest("🟦"));
    ASSERT_THAT(packStep("art").mistakes, IsEmpty());
    // The file has two pixels for each of the 16 units, so 16, 16 is its middle.
    const engine::Rgba middle = test::pixelAt(*engine::Image::load(content("p1.png").string()), 16, 16);
    EXPECT_GT(middle.r, middle.b + 100);
    EXPECT_FALSE(std::filesystem::exists(content("p1_ld.png")));

    put("art/a.xml", manifest("🟩"));
    // The stamp of the program differs from the first run's, yet p1 must not be drawn again, since
    // its row did not change.
    EXPECT_THAT(packStep("art", "relinked").jobsRun, ElementsAre("art/p2.png"));
}

TEST_F(ArtStepTest, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<picture name="a.png" size="4 4"><rect></picture>)", "mismatch"},
        {R"(<picture name="a.png" size="4 4"><rect x="{nope+1}"/></picture>)", "nothing is named \"nope\""},
        {R"x(<picture name="a.png" size="4 4"><rect fill="url(#nope)"/></picture>)x", "no definition"},
        {R"(<picture name="a.png" size="4 4"><emoji x="0" y="0" size="4">ab cd ef</emoji></picture>)", "not one emoji"},
        {R"(<picture name="a.gif" size="4 4"/>)", ".png, .jpg or .pkm"},
        {R"(<picture name="a.png" size="4 0"/>)", "whole number"},
        {R"(<template name="t"><apply template="t"/></template>)"
         R"(<picture name="a.png" size="4 4"><apply template="t"/></picture>)",
         "applies itself"},
        {R"(<sheet name="a"><frame name="f" size="4 4"/></sheet><sheet name="b"><frame name="f" size="4 4"/></sheet>)",
         "is already at"},
        {R"(<sheet name="a"><frame name="f" size="1024 4" trim="no"/></sheet>)", "does not fit"},
    };
    for (const auto& [body, message] : cases) {
        put("art/a.xml", fmt::format("<art>\n{}\n</art>", body));
        EXPECT_THAT(packStep("art").mistakes,
                    ElementsAre(testing::AllOf(HasSubstr("a.xml:2: error"), HasSubstr(message))));
    }
}

} // namespace
} // namespace pack
