/*
 * Checks a cache of shader programs by drawing with them: the colour of one pixel on a two by two
 * stage tells which source is in effect, which a pointer alone could not. The captured log shows
 * how often a reload or a failed build was reported.
 */
#include "Classes/resources/ZShaderCache.h"

#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using zolta::ZShaderCache;

namespace {

constexpr std::string_view kRedSource = "void main() { gl_FragColor = vec4(1, 0, 0, 1); }";
constexpr std::string_view kGreenSource = "void main() { gl_FragColor = vec4(0, 1, 0, 1); }";

class ZShaderCacheTest : public testing::Test {
protected:
    // Clears the scene first, so that just the new sprite can colour the pixel. The red and green
    // sources write a constant, so the white texture does not affect the result.
    Rgba colorDrawnBy(ShaderProgram* program) {
        stage.scene().removeAllChildren();
        stage.add(make<Sprite>(textureCache().getWhite()), {1, 1})->setShaderProgram(program);
        return test::pixelAt(stage.picture(), 0, 0);
    }

    test::LogCapture log;
    test::Stage stage{{2, 2}};
    ZShaderCache cache;
};

TEST_F(ZShaderCacheTest, AKeyKeepsItsFirstProgramUntilItIsRemoved) {
    EXPECT_EQ(cache.getProgram("paint"), nullptr);
    // This reference keeps the program alive through the removals below, after which it must still
    // draw red.
    const Ref<ShaderProgram> first = cache.getOrAddProgram("paint", kRedSource);
    // The key is already taken, so the green source has to be dropped and the next pixel stays
    // red.
    cache.addProgram("paint", ShaderProgram::kStandardVertexSource, kGreenSource);
    EXPECT_EQ(colorDrawnBy(cache.getProgram("paint")), (Rgba{255, 0, 0}));

    cache.removeProgram("paint");
    EXPECT_EQ(colorDrawnBy(cache.getOrAddProgram("paint", kGreenSource)), (Rgba{0, 255, 0}));
    cache.removeAllPRograms();
    EXPECT_EQ(cache.getProgram("paint"), nullptr);
    EXPECT_EQ(colorDrawnBy(first), (Rgba{255, 0, 0}));
}

TEST_F(ZShaderCacheTest, ProgramsAreRebuiltInPlaceInANewContext) {
    ShaderProgram* red = cache.getOrAddProgram("red", kRedSource);
    ShaderProgram* green = cache.getOrAddProgram("green", kGreenSource);
    // Programs belong to the context they were built in. The raw pointers above are used again
    // afterwards, so the reload has to rebuild inside the same objects.
    const auto context = GlContext::createHeadless(2, 2);
    cache.reloadAllPrograms();

    EXPECT_EQ(cache.getProgram("red"), red);
    EXPECT_EQ(colorDrawnBy(red), (Rgba{255, 0, 0}));
    EXPECT_EQ(colorDrawnBy(green), (Rgba{0, 255, 0}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"ZShaderCache::asyncReloadAllPrograms", "ZProgramCache::reloadAllPrograms"}));
}

TEST_F(ZShaderCacheTest, AProgramThatDoesNotCompileIsLoggedOnceAndDrawsNothing) {
    ShaderProgram* broken = cache.getOrAddProgram("broken", "no shader");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getUniformLocation("u_texture"), -1);
    EXPECT_EQ(colorDrawnBy(broken), (Rgba{0, 0, 0}));
    // Neither the uniform lookup nor the draw adds a line to the one from the failed build.
    EXPECT_EQ(log.lines().size(), 1U);
}

} // namespace
