/*
 * Loads small pictures through ZThreadTextureCache, whose worker thread does the loading while the
 * main thread delivers the results. A finished texture comes back through an invocation that
 * ZTimerManager runs, and finishWork plays that half until nothing is pending. The differing
 * widths tell which picture a sprite shows. The tests cover caching, overtaken requests, the
 * thread on which requesters die, and the release of unused textures.
 */
#include "game/foundation/resources/ZThreadTextureCache.h"

#include "Classes/clock/ZTimerManager.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/render/TextureCache.h"
#include "tests/support/TempRoots.h"

#include <thread>

namespace game {
namespace {

using namespace std::chrono_literals;

/// The pictures "a.png", "b.png" and "c.png" are 1, 2 and 3 pixels wide.
class TextureThread : public testing::Test {
protected:
    TextureThread() {
        for (const int width : {1, 2, 3}) {
            const std::string name = std::string(1, static_cast<char>('a' + width - 1)) + ".png";
            const Image image(width, 1, PixelFormat::Rgb888, std::vector<std::uint8_t>(3 * width));
            EXPECT_TRUE(image.savePng(roots.add("cards/" + name)));
        }
        cache.start();
    }

    static int widthShownBy(const Sprite& sprite) {
        return sprite.getTexture() ? sprite.getTexture()->getPixelWidth() : 0;
    }

    /// Plays the main thread until the worker has nothing left to do.
    static void finishWork() {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        for (bool pending = true; pending; std::this_thread::sleep_for(1ms)) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
            // Read before the invocations are run: once it is false they still run one last time,
            // which delivers what the worker handed over just before.
            pending = BackgroundWork::isPending();
            ZTimerManager::getInstance()->runDueInvocations();
        }
    }

    test::TempRoots roots;
    ZThreadTextureCache& cache = *ZThreadTextureCache::getInstance();
    Ref<ZRichSprite> sprite = make<ZRichSprite>();
};

TEST_F(TextureThread, WakesForARequestAndThenAnswersFromTheCacheByFileName) {
    // Gives the worker time to go to sleep, so that the first request has to wake it.
    std::this_thread::sleep_for(20ms);
    std::vector<Texture*> answers;
    const auto request = [&](std::string_view path) {
        cache.loadTexture(nullptr, path, [&](Texture* texture) { answers.push_back(texture); });
    };
    request("cards/missing.png");
    request("cards/a.png");
    request("cards/a.png");
    EXPECT_EQ(answers, (std::vector<Texture*>(3, nullptr)));

    answers.clear();
    finishWork();
    request("elsewhere/a.png");
    EXPECT_FALSE(BackgroundWork::isPending());
    // Two of the three answers come from the worker, for the two requests of a.png, and one from
    // the cache, for the other folder; the missing picture gets no second answer. The count of 1
    // below shows that the cache is the sole owner.
    ASSERT_EQ(answers, (std::vector<Texture*>(3, cache.addImage("a.png"))));
    EXPECT_EQ(answers[0]->getReferenceCount(), 1);
}

TEST_F(TextureThread, DeliversOnlyTheLatestRequestOfASprite) {
    // With c.png cached beforehand, the three later requests are a load by the worker, an answer
    // from the cache and a cleared sprite; none may be overwritten when a.png arrives late.
    cache.addImage("cards/c.png");
    const std::pair<std::string_view, int> laterRequests[] = {{"cards/b.png", 2}, {"cards/c.png", 3}, {"", 0}};
    for (const auto& [path, width] : laterRequests) {
        sprite->setTextureBgThread("cards/a.png");
        EXPECT_EQ(widthShownBy(*sprite), 0);
        sprite->setTextureBgThread(path);
        finishWork();
        EXPECT_EQ(widthShownBy(*sprite), width) << path;

        // Keeps c.png through the sweep that drops a.png, which must be loaded anew for the next
        // round.
        const Ref<Texture> kept = cache.addImage("cards/c.png");
        cache.removeUnusedTexture();
    }
}

TEST_F(TextureThread, DeliversAHandOffThatTheWorkerHasStoppedWaitingFor) {
    sprite->setTextureBgThread("cards/b.png");
    // The main thread runs no invocations here, so the worker finishes with its hand-off still
    // waiting; finishWork makes at least one round and delivers it.
    while (BackgroundWork::isPending()) {
        std::this_thread::sleep_for(10ms);
    }
    finishWork();
    EXPECT_EQ(widthShownBy(*sprite), 2);
}

TEST_F(TextureThread, LetsAnAbandonedRequesterDieOnTheMainThread) {
    struct Witness : ZRichSprite {
        explicit Witness(std::thread::id& end) : m_end(end) {}
        ~Witness() override { m_end = std::this_thread::get_id(); }
        std::thread::id& m_end;
    };
    for (const std::string_view path : {"cards/a.png", "cards/missing.png"}) {
        // A default id matches no running thread, so the check also fails if the witness was never
        // destroyed.
        std::thread::id end;
        make<Witness>(end)->setTextureBgThread(path);
        finishWork();
        EXPECT_EQ(end, std::this_thread::get_id()) << path;
    }
}

TEST_F(TextureThread, DropsAPictureWithItsLastUserUnlessToldToKeepIt) {
    auto other = make<ZRichSprite>();
    const auto load = [&] {
        sprite->setTextureBgThread("cards/a.png");
        finishWork();
        return Weak<Texture>(sprite->getTexture());
    };

    Weak<Texture> texture = load();
    // A second user of the same texture: the sweep must spare it after the first lets go, and it
    // is dropped without a sweep when the second does.
    other->setTexture("cards/a.png", false);
    sprite->setTexture(nullptr);
    cache.removeUnusedTexture();
    EXPECT_EQ(cache.addImage("a.png"), texture.get());
    other = nullptr;
    EXPECT_FALSE(texture);

    texture = load();
    cache.setAutoRelease(false);
    sprite->setTexture(nullptr);
    EXPECT_TRUE(texture);
    cache.removeUnusedTexture();
    EXPECT_FALSE(texture);

    // What was loaded at once stays until it is swept, and only in this cache.
    cache.setAutoRelease(true);
    sprite->setTexture("cards/a.png", false);
    texture = sprite->getTexture();
    sprite->setTexture(nullptr);
    EXPECT_TRUE(texture);
    EXPECT_EQ(textureCache().find("cards/a.png"), nullptr);
}

} // namespace
} // namespace game
