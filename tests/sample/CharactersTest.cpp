/*
 * Loads each .chr file in the content's game folder through the shared character manager and plays
 * all its animations on one instance. Any log line of severity Mistake or above on the way fails
 * the test.
 */
#include "tests/support/Characters.h"
#include "Classes/Zolta-Animation/ZtCharactor.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace zolta_animation;

namespace {

using SampleCharacters = test::GameTest;

TEST_F(SampleCharacters, AllLoadThroughTheGamesFrameCacheAndPlay) {
    logIn();
    ZtCharactorManager& manager = test::Characters::manager();
    // Begins after the log-in, so that what is logged there does not count.
    const test::LogCapture log;
    std::size_t quads = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::contentDir() / "game")) {
        if (file.path().extension() != ".chr") {
            continue;
        }
        const std::string path = "game/" + file.path().filename().string();
        manager.loadCharactorForId(path, path);
        ZtCharaInst* instance = manager.createInstanceOfId(path, nullptr);
        ASSERT_TRUE(instance) << path;
        for (const auto& [name, animation] : manager.getCharactorById(path)->getAnimas()) {
            // The cast comes before the division, so an odd length keeps its half: 15 gives 7.5,
            // not 7.
            instance->playAniByName(name, static_cast<float>(animation->getLength()) / 2);
            quads += test::quadsOf(*instance).size();
        }
    }
    // Without this, a folder with no characters would pass, since the loop would run no check at
    // all.
    EXPECT_GT(quads, 0U);
    EXPECT_EQ(log.lines(engine::Severity::Mistake), std::vector<std::string>());
}

} // namespace
