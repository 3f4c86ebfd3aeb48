/*
 * Loads pictures from a small local web server into image nodes and checks which addresses are
 * requested, in which order, and what each node shows meanwhile. The fixture serves two pictures
 * of different width and one file that cannot be decoded, so the width of a texture tells which
 * picture arrived. Most tests create nodes, let the downloads settle and then compare the server's
 * list of requests with the textures and the cached files.
 */
#include "game/account/messenger/ZUrlImageCache.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackServer.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A PNG of that size in one colour.
std::string png(int side, std::uint8_t red) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < side * side; ++i) {
        // One pixel is four bytes in the order red, green, blue, alpha, so a side of 8 gives 8 * 8
        // * 4 = 256 bytes.
        pixels.insert(pixels.end(), {red, 40, 40, 255});
    }
    // The process id keeps test runs side by side from writing the same file, and the red value
    // separates the pictures of one run.
    const std::string path =
        (std::filesystem::temp_directory_path() / fmt::format("url-image-{}-{}.png", ::getpid(), red)).string();
    EXPECT_TRUE(engine::Image(side, side, engine::PixelFormat::Rgba8888, std::move(pixels)).savePng(path));
    std::ifstream file(path, std::ios::binary);
    // The braces matter: with round brackets this could be read as the declaration of a function.
    // The empty pair is the end-of-stream iterator.
    std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    return bytes;
}

class UrlImages : public test::GameTest {
protected:
    void SetUp() override {
        logIn();
        // Outside bytes that are no picture are logged as such.
        play(R"(allow-mistake "Cannot read the picture")");
        // Both files are called face.png and differ in folder and size, 8 against 4 pixels, so a
        // mix-up shows in widthOf.
        server.serve("/a/face.png", png(8, 200));
        server.serve("/b/face.png", png(4, 10));
        server.serve("/broken.png", "these are no pixels");
    }

    Ref<ZUrlImage> showing(std::string_view path) {
        auto image = make<ZUrlImage>();
        image->setContentSize({50, 50});
        // An empty path is passed on as an empty address; joined to the server's URL it would
        // become a web address.
        image->setImageUrl(path.empty() ? std::string() : server.url(std::string(path)));
        return image;
    }

    static float widthOf(const ZUrlImage& image) {
        const Texture* texture = image.getSprite()->getTexture();
        // No texture counts as width 0, which matches neither served picture.
        return texture ? texture->getPixelSize().width : 0;
    }

    static bool showsDefault(const ZUrlImage& image) {
        const Texture* texture = image.getSprite()->getTexture();
        return texture && texture->getFileName().ends_with("linedefaulticon.png");
    }

    void settle() { play("wait 0.5"); }

    // Its takeRequests hands over the paths asked for since the previous call, so each check
    // covers one stretch of a test.
    test::LoopbackServer server;
};

TEST_F(UrlImages, OneDownloadServesEveryNodeAndThenTheDevice) {
    const Ref<ZUrlImage> first = showing("/a/face.png");
    const Ref<ZUrlImage> second = showing("/a/face.png");
    // Checked before any waiting: the default has to stand in while the download is still pending.
    EXPECT_TRUE(showsDefault(*first));
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/a/face.png"));
    EXPECT_EQ(widthOf(*first), 8);
    EXPECT_EQ(widthOf(*second), 8);
    // Stretched over the node, whatever the picture's size.
    EXPECT_FLOAT_EQ(first->getSprite()->getScaleX() * first->getSprite()->getTexture()->getContentSize().width, 50);

    // Setting the address again on a node that already shows it must not cause a request either.
    first->setImageUrl(server.url("/a/face.png"));
    const Ref<ZUrlImage> third = showing("/a/face.png");
    EXPECT_EQ(widthOf(*third), 8); // at once, from the device
    settle();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(ZUrlImageCache::cachedPath(server.url("/a/face.png"))));
}

TEST_F(UrlImages, AddressesThatEndAlikeKeepPicturesOfTheirOwn) {
    const Ref<ZUrlImage> a = showing("/a/face.png");
    const Ref<ZUrlImage> b = showing("/b/face.png");
    settle();
    // The order is part of the check: the pictures are requested in the order in which the nodes
    // asked.
    EXPECT_THAT(server.takeRequests(), ElementsAre("/a/face.png", "/b/face.png"));
    EXPECT_EQ(widthOf(*a), 8);
    EXPECT_EQ(widthOf(*b), 4);
    EXPECT_NE(ZUrlImageCache::cachedPath(server.url("/a/face.png")),
              ZUrlImageCache::cachedPath(server.url("/b/face.png")));
}

TEST_F(UrlImages, AFailedOrUndecodablePictureKeepsTheDefaultAndTheQueueGoesOn) {
    const Ref<ZUrlImage> broken = showing("/broken.png");
    const Ref<ZUrlImage> absent = showing("/absent.png");
    const Ref<ZUrlImage> good = showing("/b/face.png");
    settle();
    // The good picture comes last on purpose: it arrives only if neither the undecodable nor the
    // absent one blocks the queue.
    EXPECT_THAT(server.takeRequests(), ElementsAre("/broken.png", "/absent.png", "/b/face.png"));
    EXPECT_TRUE(showsDefault(*broken));
    EXPECT_TRUE(showsDefault(*absent));
    EXPECT_EQ(widthOf(*good), 4);
    // Bytes that cannot be decoded must not stay on the device, or later requests would be
    // answered with them.
    EXPECT_FALSE(std::filesystem::exists(ZUrlImageCache::cachedPath(server.url("/broken.png"))));

    // A failure is not remembered: asking again fetches again.
    broken->setImageUrl(server.url("/broken.png"));
    // The second call comes while the first is still pending and must join it, hence one request
    // below and not two.
    broken->setImageUrl(server.url("/broken.png"));
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/broken.png"));
}

TEST_F(UrlImages, OnlyWebAddressesAreFetched) {
    // Covers the empty address, a relative path, a local file, a file of the game's own and a
    // scheme other than http or https.
    for (const std::string address : {"", "..", "file:///etc/passwd", "config/achievement.txt", "ftp://host/x.png"}) {
        auto image = make<ZUrlImage>();
        image->setImageUrl(address);
        EXPECT_TRUE(showsDefault(*image)) << address;
    }
    // Looks at the queue itself, so there is no need to wait for a request that should never come.
    EXPECT_EQ(ZUrlImageCache::getInstance()->queued(), 0U);
    // The scheme is recognised in capitals too.
    EXPECT_TRUE(ZUrlImageCache::isFetchable("HTTPS://example.org/x"));
}

TEST_F(UrlImages, StoppingEmptiesTheQueueButTheDownloadUnderWayEnds) {
    const Ref<ZUrlImage> a = showing("/a/face.png");
    const Ref<ZUrlImage> b = showing("/b/face.png");
    // By now the first picture is being downloaded and the second is waiting, so the call drops
    // the second alone.
    ZUrlImageCache::getInstance()->stopAllLoading();
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/a/face.png"));
    EXPECT_EQ(widthOf(*a), 8);
    EXPECT_TRUE(showsDefault(*b));

    // One that is asked for while another is in flight waits for it, and is fetched once.
    const Ref<ZUrlImage> c = showing("/broken.png");
    ZUrlImageCache::getInstance()->stopAllLoading();
    // The same address was dropped from the queue above; that must not keep it from being fetched
    // when it is asked for again.
    const Ref<ZUrlImage> d = showing("/b/face.png");
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/broken.png", "/b/face.png"));
    EXPECT_EQ(widthOf(*d), 4);
}

} // namespace
