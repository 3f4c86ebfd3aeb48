/*
 * Decodes pictures of several file formats and checks what reaches the screen, what the caches
 * hold and what is logged on failure. Helpers build PVR, gzip and CCZ files in memory, while the
 * other formats come from the data folder. The fixture writes them under a temporary root, loads
 * them by name and draws them on a stage of 32 x 32. The last tests call Image::decode directly,
 * without a stage, on garbled bytes and on several threads.
 */
#include "platform/files/ByteWriter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"
#include "tests/support/TempRoots.h"

#include <zlib.h>

#include <future>
#include <random>

using namespace engine;
using namespace std::string_literals;
using test::isNear;
using test::pixelAt;

namespace {

/// The files are 32 x 32 in quarters: red, green, blue and, at the bottom right, half-transparent white.
std::string dataFile(std::string_view name) {
    return readFileText(test::sourceDir() / "tests/platform/render/data" / name).value();
}

std::string words(std::initializer_list<std::uint32_t> values) {
    ByteWriter writer;
    for (const std::uint32_t value : values) {
        writer.write<std::uint32_t>(value);
    }
    return std::string(asText(writer.getBytes()));
}

std::string pvr2(std::uint32_t format, std::uint32_t side, const std::string& pixels, std::uint32_t extraLevels = 0) {
    // The header is 52 bytes long, as its first word says: eleven words, the four letters and one
    // more word make 13 x 4.
    return words({52, side, side, extraLevels, format, 0, 0, 0, 0, 0, 0}) + "PVR!" + words({1}) + pixels;
}

std::string pvr3(const std::string& format, std::uint32_t side, const std::string& pixels, std::uint32_t flags = 0) {
    // The format has to be exactly 8 bytes. The last word announces 4 bytes of metadata, the
    // "meta" that a loader must skip to find the pixels.
    return "PVR\3" + words({flags}) + format + words({0, 0, side, side, 1, 1, 1, 1, 4}) + "meta" + pixels;
}

// The window bits choose the wrapper: zlib takes MAX_WBITS as its own format and 16 more as gzip.
// The buffer has the size of deflateBound, so one call with Z_FINISH packs everything, and the
// string is then cut to what was written.
std::string deflated(std::string text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string gzip(const std::string& text) {
    return deflated(text, MAX_WBITS + 16);
}

std::string ccz(const std::string& text) {
    std::string length = words({static_cast<std::uint32_t>(text.size())});
    // CCZ stores the unpacked length with the highest byte first, so the bytes of the word are
    // turned round. The length sits at offset 12, behind the 12 bytes of the literal.
    std::ranges::reverse(length);
    return "CCZ!\0\0\0\2\0\0\0\0"s + length + deflated(text, MAX_WBITS);
}

const std::string kOrange = "\xff\x80\x00\xff"s;

std::vector<std::string> oneFileOfEachKind() {
    const std::string pvr = pvr2(0x12, 1, kOrange);
    return {dataFile("rgba.png"),
            dataFile("rgb.jpg"),
            dataFile("rgba.tiff"),
            dataFile("rgb.pkm"),
            pvr,
            gzip(pvr),
            ccz(pvr),
            pvr3("rgba\10\10\10\10", 1, kOrange)};
}

class ImageFileTest : public testing::Test {
protected:
    /// The file as a sprite that fills the black screen.
    Image shown(std::string_view name) {
        stage.scene().removeAllChildren();
        Sprite* sprite = stage.add<Sprite>(Sprite::createWithFile(name), {16, 16});
        // Even a picture of one pixel is stretched over the whole stage, so every file can be
        // probed at the same points.
        sprite->setScale(32 / sprite->getContentSize().width);
        return stage.picture();
    }

    void expectRefused(const std::string& name) {
        const test::LogCapture log;
        EXPECT_EQ(textureCache().load(name), nullptr);
        EXPECT_EQ(log.lines().size(), 1U);
        EXPECT_EQ(log.count(name), 1);
    }

    test::TempRoots roots;
    test::Stage stage{{32, 32}};
};

TEST_F(ImageFileTest, FormatsAreToldFromTheBytesAndShowUpright) {
    // The number is the expected brightness of the bottom right quarter. Half-transparent white
    // over black gives 128, and formats without alpha show plain white, 255.
    const std::pair<std::string, std::uint8_t> cases[] = {
        {"rgba.png", 128}, {"palette.png", 128}, {"rgba.tiff", 128}, {"rgb.jpg", 255}, {"rgb.pkm", 255}};
    for (const auto& [file, corner] : cases) {
        SCOPED_TRACE(file);
        roots.add("unnamed", dataFile(file));
        // Every file takes the same name, which has no extension, so the cache must forget the one
        // before.
        textureCache().clear();
        const Image picture = shown("unnamed");
        EXPECT_TRUE(isNear(pixelAt(picture, 8, 8), {255, 0, 0}, 8));
        EXPECT_TRUE(isNear(pixelAt(picture, 24, 8), {0, 255, 0}, 8));
        EXPECT_TRUE(isNear(pixelAt(picture, 8, 24), {0, 0, 255}, 8));
        EXPECT_TRUE(isNear(pixelAt(picture, 24, 24), {corner, corner, corner}, 8));
    }
}

TEST_F(ImageFileTest, PvrVersionsFormatsAndWrappers) {
    const Rgba orange{255, 128, 0};
    // The colours follow from the bits, low byte first. In 4444 the bytes 0f f8 make f80f, so red
    // is 15 and green 8, which widen to 255 and 8 x 17 = 136. In 565 the bytes 00 fc make fc00,
    // where green is 32 of 63, about 130. Straight grey 128 with alpha 128 shows as 64 on black,
    // while the premultiplied flag leaves it at 128. The ff in the mipmap case belongs to the
    // smaller level and must not show.
    const std::tuple<const char*, std::string, Rgba> cases[] = {
        {"2 rgba", pvr2(0x12, 1, kOrange), orange},
        {"2 bgra", pvr2(0x1a, 1, "\x00\x80\xff\xff"s), orange},
        {"2 rgb", pvr2(0x15, 1, "\xff\x80\x00"s), orange},
        {"2 4444", pvr2(0x10, 1, "\x0f\xf8"), {255, 136, 0}},
        {"2 565", pvr2(0x13, 1, "\x00\xfc"s), {255, 130, 0}},
        {"2 mipmaps", pvr2(0x16, 2, "\x40\x40\x40\x40\xff", 1), {64, 64, 64}},
        {"3 5551", pvr3("rgba\5\5\5\1", 1, "\xc1\x07"), {0, 255, 0}},
        {"3 straight", pvr3("la\0\0\10\10\0\0"s, 1, "\x80\x80"), {64, 64, 64}},
        {"3 premultiplied", pvr3("la\0\0\10\10\0\0"s, 1, "\x80\x80", 2), {128, 128, 128}},
        {"3 etc", pvr3("\6\0\0\0\0\0\0\0"s, 32, dataFile("rgb.pkm").substr(16)), {255, 0, 0}},
        {"gzip", gzip(pvr2(0x12, 1, kOrange)), orange},
        {"ccz", ccz(pvr2(0x16, 512, std::string(512 * 512, '\x40'))), {64, 64, 64}},
    };
    for (const auto& [name, bytes, color] : cases) {
        roots.add(name, bytes);
        EXPECT_TRUE(isNear(pixelAt(shown(name), 8, 8), color, 4)) << name;
    }
}

TEST_F(ImageFileTest, ASiblingMaskGivesEtcItsAlphaAlsoAfterALostContext) {
    for (const std::string mask : {"gray.png", "rgba.png"}) {
        roots.add(mask + ".pkm", dataFile("rgb.pkm"));
        roots.add(mask + ".mask", dataFile(mask));
        const Image picture = shown(mask + ".pkm");
        EXPECT_TRUE(isNear(pixelAt(picture, 8, 8), {255, 0, 0}, 8)) << mask;
        // The ETC picture has no alpha of its own, so the half-transparent corner can only come
        // from the mask.
        EXPECT_TRUE(isNear(pixelAt(picture, 24, 24), {128, 128, 128}, 8)) << mask;
        // Picture and mask both have to be restored, or the result would differ from the first
        // drawing.
        stage.loseContext();
        EXPECT_TRUE(test::looksLike(stage.picture(), picture, test::kExact));
    }
    stage.scene().childAt<Sprite>(0)->setGray(1);
    stage.scene().childAt<Sprite>(0)->setBrightness(0.2F);
    // Full grey takes red to about 0.299 x 255 = 76, and the brightness adds 0.2 x 255 = 51, which
    // makes 127.
    EXPECT_TRUE(isNear(pixelAt(stage.picture(), 8, 8), {127, 127, 127}, 8));
}

TEST_F(ImageFileTest, BadFilesGiveNullAndOneLineThatNamesThem) {
    // Besides plain garbage there are sizes and level counts so large that careless arithmetic
    // would overflow, a side of zero, an unknown format and damaged PNG data. Offset 16 of a PNG
    // holds its width and height. The CCZ case claims an unpacked length of four gigabytes, and a
    // gzip inside a gzip is refused because only one wrapper is taken off.
    std::vector<std::string> files{
        "",
        "no picture at all",
        dataFile("rgba.png").replace(16, 8, "\0\0\xff\xff\0\0\xff\xff"s),
        dataFile("rgba.png").replace(50, 20, 20, 'x'),
        pvr2(0x12, 0xffffffff, kOrange),
        pvr2(0x12, 0, kOrange),
        pvr2(0x7f, 1, kOrange),
        pvr2(0x16, 2, "four", 0xffffffff),
        pvr2(0x19, 8, std::string(32, 'x')), // PVRTC, which only some phones have
        ccz(pvr2(0x12, 1, kOrange)).replace(12, 4, "\xff\xff\xff\xff"),
        gzip(gzip(pvr2(0x12, 1, kOrange))),
    };
    for (const std::string& whole : oneFileOfEachKind()) {
        // The longest cut falls just short of 95 percent. For the PVR file of 56 bytes that is 56
        // x 19 / 20 - 1 = 52, a whole header with no pixel behind it.
        for (const std::size_t kept : {std::size_t{5}, whole.size() / 2, whole.size() * 19 / 20 - 1}) {
            files.push_back(whole.substr(0, kept));
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        roots.add("bad.png", files[i]);
        expectRefused("bad.png");
        textureCache().clear();
    }
    expectRefused("missing.png");

    roots.add("masked.pkm", dataFile("rgb.pkm"));
    roots.add("masked.mask", "garbage");
    const test::LogCapture log;
    // A broken mask refuses the whole picture instead of showing it opaque, and the one line names
    // the mask.
    EXPECT_EQ(textureCache().load("masked.pkm"), nullptr);
    EXPECT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(log.count("masked.mask"), 1);
}

TEST_F(ImageFileTest, AFileThatIsGoneAfterALostContextShowsNothing) {
    const std::string path = roots.add("a.png", dataFile("rgba.png"));
    shown("a.png");
    std::filesystem::remove(path);
    const test::LogCapture log;
    // The lost context forces the picture to be read again from a file that no longer exists. The
    // stage stays black, with one line and no crash.
    stage.loseContext();
    EXPECT_EQ(pixelAt(stage.picture(), 8, 8), (Rgba{0, 0, 0}));
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST_F(ImageFileTest, CachesAndSpritesHoldExactlyOneCountEach) {
    const std::string path = roots.add("a.png", dataFile("rgba.png"));
    Texture* texture = textureCache().load("a.png");
    // The bare name and the full path lead to one entry, not to two copies.
    EXPECT_EQ(textureCache().load(path), texture);

    const auto frame = make<SpriteFrame>();
    frame->setTextureFileName("a.png");
    frame->setPixelGeometry(FrameGeometry::untrimmed({{}, {16, 16}}));
    spriteFrameCache().addFrame("lazy", frame);
    Sprite* sprite = stage.add(make<Sprite>(frame.get()));
    stage.picture();
    EXPECT_EQ(sprite->getTexture(), texture);
    // The frame knows only a file name. It finds the texture for the sprite but keeps no count on
    // it, so its two counts are the cache and the local variable, and the texture's two are its
    // cache and the sprite.
    EXPECT_EQ(frame->getHeldTexture(), nullptr);
    EXPECT_EQ(frame->getReferenceCount(), 2);
    EXPECT_EQ(texture->getReferenceCount(), 2);

    spriteFrameCache().addFrame("held", make<SpriteFrame>(texture));
    // Only the frame that holds the texture itself goes; the lazy one merely names the file and
    // stays.
    spriteFrameCache().removeFramesOf(texture);
    EXPECT_EQ(spriteFrameCache().findFrame("held"), nullptr);
    EXPECT_EQ(spriteFrameCache().findFrame("lazy"), frame);

    // A purge spares a texture that somebody still uses. Once the sprite lets go, the next purge
    // removes it.
    director().purgeCaches();
    EXPECT_EQ(textureCache().find("a.png"), texture);
    sprite->setTexture(nullptr);
    director().purgeCaches();
    EXPECT_EQ(textureCache().find("a.png"), nullptr);
}

TEST(ImageTest, GarbledFilesNeverCrash) {
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (const std::string& whole : oneFileOfEachKind()) {
        for (int round = 0; round < 100; ++round) {
            std::string garbled = whole;
            for (int hit = 0; hit < 3; ++hit) {
                garbled[random() % garbled.size()] = static_cast<char>(random());
            }
            const test::LogCapture log;
            const bool decoded = Image::decode(asBytes(garbled), "garbled").has_value();
            // Damage may still leave a picture that decodes, and then the log must stay empty; a
            // refusal owes exactly one line.
            EXPECT_EQ(log.lines().size(), decoded ? 0U : 1U);
        }
    }
}

TEST(ImageThreadTest, SeveralThreadsDecodeAtOnce) {
    std::vector<std::future<bool>> results;
    for (const std::string& file : oneFileOfEachKind()) {
        results.push_back(
            std::async(std::launch::async, [file] { return Image::decode(asBytes(file), "file").has_value(); }));
    }
    for (auto& result : results) {
        EXPECT_TRUE(result.get());
    }
}

// SDL shares one pixel format among all surfaces of a kind, behind a lock that the thread sanitizer cannot see; races
// inside SDL are passed over by the library's name, and this is where they would show.
TEST(ImageThreadTest, ManyPicturesWithAPaletteDecodeOnSeveralThreadsAtOnce) {
    constexpr int kPictures = 200;
    const std::string file = dataFile("palette.png");
    constexpr int kThreads = 4;
    std::vector<std::future<int>> results;
    results.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        // Sharing the bytes by reference holds because the futures, declared after the file, wait
        // for their tasks before the file is destroyed. Each task returns its count, so the checks
        // stay on the main thread.
        results.push_back(std::async(std::launch::async, [&file] {
            int decoded = 0;
            for (int picture = 0; picture < kPictures; ++picture) {
                decoded += Image::decode(asBytes(file), "palette").has_value() ? 1 : 0;
            }
            return decoded;
        }));
    }
    for (auto& result : results) {
        EXPECT_EQ(result.get(), kPictures);
    }
}

} // namespace
