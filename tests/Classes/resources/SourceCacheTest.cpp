/*
 * Writes small sheets and pictures into temporary roots, loads them through the shared
 * ZSourceCache and checks the frames, textures and log lines that result. The helpers build the
 * same frame in binary and in XML, so one expected geometry serves both. A sheet is read once
 * until it is removed, which is why a test that changes a file goes through reload(). Textures
 * have a life of their own: they can be deferred, released and loaded again while the frames stay.
 */
#include "Classes/resources/ZSourceCache.h"

#include "Classes/clock/ZTimerManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"

#include <gmock/gmock.h>

#include <cstring>
#include <future>

namespace zolta {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
void put(std::string& bytes, std::size_t at, std::initializer_list<T> values) {
    // Copies the raw bytes of T, so T decides the width of the field. Nothing checks the bounds:
    // the string must already reach beyond the last value.
    std::memcpy(bytes.data() + at, values.begin(), values.size() * sizeof(T));
}

/// Frames "f0.png", "f1.png"... The offsets are spelled out so that a slip in SheetFormat.h shows.
std::string binarySheet(int count, int format = 2, std::string_view texture = {}) {
    // A header of 68 bytes and 88 for each frame, so two frames take 244. The zero fill ends any
    // texture or frame name shorter than its 48 bytes, because copy() adds no terminator.
    std::string bytes(68 + 88 * count, '\0');
    put<std::int32_t>(bytes, 0, {0x01020304, count, format});
    texture.copy(&bytes[0x14], 48);
    for (int index = 0; index < count; ++index) {
        const std::size_t at = 68 + 88 * index;
        put<float>(bytes, at, {2, 4, 50, 40, 10, -5, 100, 80});
        if (format == 0) {
            // Format 0 holds the original size as integers, in the place of the last two floats
            // written above.
            put<std::int32_t>(bytes, at + 0x18, {100, 80});
        }
        bytes[at + 0x20] = 1;
        fmt::format("f{}.png", index).copy(&bytes[at + 0x28], 48);
    }
    return bytes;
}

std::string xmlSheet(int format, std::string_view frames) {
    return fmt::format("<plist><dict><key>metadata</key><dict><key>format</key><integer>{}</integer></dict>"
                       "<key>frames</key><dict>{}</dict></dict></plist>",
                       format, frames);
}

std::string xmlFrame(std::string_view name, const std::map<std::string, std::string>& values) {
    std::string xml = fmt::format("<key>{}</key><dict>", name);
    for (const auto& [key, value] : values) {
        // Numbers are written as strings too; just "true" becomes a plist boolean.
        xml += fmt::format("<key>{}</key>{}", key, value == "true" ? "<true/>" : "<string>" + value + "</string>");
    }
    return xml + "</dict>";
}

// The same numbers appear in binarySheet() and in the XML entries below, and have to change
// together with them.
FrameGeometry expectedGeometry(bool rotated) {
    return {{{2, 4}, {50, 40}}, rotated, {10, -5}, {100, 80}};
}

class SourceCacheTest : public testing::Test {
protected:
    SourceCacheTest() {
        // Frames measure in points of the director's scale, which an earlier test may have changed.
        director().setContentScale(1);
        test::forgetSheetsAndFrames();
        addPicture("ui/a.png");
    }

    void addPicture(std::string_view name) const {
        Image(8, 4, PixelFormat::Rgba8888, std::vector<std::uint8_t>(8 * 4 * 4, 255)).savePng(m_roots.add(name));
    }

    void reload(std::string_view file, std::string_view bytes, const SheetProgress& progress = {}) {
        // Without the removal the cache would take the sheet as read and ignore the new file. The
        // request names ui/a.plist even when the file written is ui/a.plistb.
        m_cache.removeSpriteFramesWithPList("ui/a.plist");
        m_roots.add(file, bytes);
        m_cache.addSpriteFramesWithPList("ui/a.plist", progress);
    }

    test::TempRoots m_roots;
    test::LogCapture m_log;
    ZSourceCache& m_cache = *ZSourceCache::getInstance();
};

using SourceCacheThreadTest = SourceCacheTest;

TEST_F(SourceCacheTest, ReadsEveryBinaryFormatInPreferenceToTheXml) {
    m_roots.add("ui/a.plist", xmlSheet(1, xmlFrame("xml.png", {})));
    director().setContentScale(2);
    for (const int format : {0, 1, 2}) {
        reload("ui/a.plistb", binarySheet(1, format));
        ZSpriteFrame* frame = m_cache.spriteFrameWithName("f0.png");
        ASSERT_TRUE(frame && frame->hasTexture());
        EXPECT_EQ(frame->getGeometry(), expectedGeometry(format != 0));
        // The size is that of the trimmed frame and is not swapped for the rotated formats.
        EXPECT_EQ(frame->getClickRect(), (Rect{{}, {50, 40}}));
        EXPECT_EQ(frame->getTextureEx(), m_cache.textureForKey("ui/a.png"));
    }
    EXPECT_FALSE(m_cache.findSpriteFrame("xml.png"));

    addPicture("ui/named.png");
    // An unknown format still yields its frames and texture, but each frame has an empty geometry
    // and logs one message, hence 2 for two frames. The texture name is taken relative to the
    // sheet's folder.
    reload("ui/a.plistb", binarySheet(2, 7, "named.png"));
    EXPECT_TRUE(m_cache.textureForKey("ui/named.png"));
    EXPECT_EQ(m_cache.findSpriteFrame("f1.png")->getGeometry(), FrameGeometry{});
    EXPECT_EQ(m_log.count("(parseBinary)plist format is not supported."), 2);
}

TEST_F(SourceCacheTest, AFrameBeyondAnyTextureIsLeftEmptyWithAMistake) {
    struct Case {
        std::size_t field; ///< Of x, y, width, height, offset x and y, original width and height.
        float value;
        bool isKept;
    };
    // Values up to 16384 in size are accepted, so 16384 is kept and -16385 is not. A single bad
    // field empties the whole geometry. Field 6, the original width, lies at byte 68 + 6 * 4 = 92.
    for (const auto [field, value, isKept] : {Case{6, 3e38F, false},
                                              {3, std::numeric_limits<float>::infinity(), false},
                                              {4, -16385, false},
                                              {0, 16384, true}}) {
        std::string sheet = binarySheet(1);
        put<float>(sheet, 68 + field * sizeof(float), {value});
        const test::LogCapture log;
        reload("ui/a.plistb", sheet);
        const FrameGeometry geometry = m_cache.spriteFrameWithName("f0.png")->getGeometry();
        EXPECT_EQ(geometry == FrameGeometry{}, !isKept) << field;
        EXPECT_EQ(log.lines(Severity::Mistake).size(), isKept ? 0 : 1) << field;
    }
    // The binary sheet would otherwise be read in preference to the XML one.
    std::filesystem::remove(FileUtils::getPackagePath() + "ui/a.plistb");
    reload("ui/a.plist",
           xmlSheet(
               2, xmlFrame("x.png", {{"frame", "{{0,0},{50,40}}"}, {"sourceSize", "{3e38,80}"}, {"rotated", "true"}})));
    ASSERT_TRUE(m_cache.findSpriteFrame("x.png"));
    EXPECT_EQ(m_cache.findSpriteFrame("x.png")->getGeometry(), FrameGeometry{});
}

TEST_F(SourceCacheTest, ReadsEveryXmlFormatAndLeavesKnownFramesAlone) {
    const std::string frame = xmlFrame("x.png", {{"x", "2"},
                                                 {"y", "4"},
                                                 {"width", "50"},
                                                 {"height", "40"},
                                                 {"offsetX", "10"},
                                                 {"offsetY", "-5"},
                                                 {"originalWidth", "-100"},
                                                 {"originalHeight", "80"}});
    const std::string later = xmlFrame(
        "x.png",
        {{"frame", "{{2,4},{50,40}}"}, {"offset", "{10,-5}"}, {"sourceSize", "{100,80}"}, {"rotated", "true"}});
    const std::string latest = xmlFrame("x.png", {{"textureRect", "{{2,4},{1,1}}"},
                                                  {"spriteSize", "{50,40}"},
                                                  {"spriteOffset", "{10,-5}"},
                                                  {"spriteSourceSize", "{100,80}"},
                                                  {"textureRotated", "true"}});
    int format = 0;
    // Formats 0 to 3 in turn. Format 0 drops the sign of the original width, -100 giving 100.
    // Format 1 ignores "rotated", which format 2 reads from the same entry. Format 3 takes the
    // size from spriteSize, not the 1 by 1 in textureRect.
    for (const std::string& entry : {frame, later, later, latest}) {
        reload("ui/a.plist", xmlSheet(format, entry));
        EXPECT_EQ(m_cache.spriteFrameWithName("x.png")->getGeometry(), expectedGeometry(format >= 2)) << format;
        ++format;
    }

    const ZSpriteFrame* known = m_cache.findSpriteFrame("x.png");
    // A frame of the engine's own class is not found as a ZSpriteFrame, and the next sheet
    // replaces it. The known x.png stays the same object.
    spriteFrameCache().addFrame("plain.png", make<SpriteFrame>());
    EXPECT_FALSE(m_cache.findSpriteFrame("plain.png"));
    addPicture("b.png");
    m_roots.add("b.plist", xmlSheet(1, later + xmlFrame("plain.png", {})));
    std::vector<float> shares;
    m_cache.addSpriteFramesWithPList("b.plist", [&](float share) { shares.push_back(share); });
    EXPECT_EQ(m_cache.findSpriteFrame("x.png"), known);
    EXPECT_TRUE(m_cache.findSpriteFrame("plain.png"));
    EXPECT_THAT(shares, ElementsAre(0, 0.5f, 1));
}

TEST_F(SourceCacheTest, ReportsProgressAboutTwentyTimes) {
    // There is a report at the start and one at the end. 19 frames add one each, making 21; 40
    // frames add one for every second frame, making 22, and the third report is then 3/40.
    for (const auto& [count, reports] : {std::pair{0, 2u}, {19, 21u}, {40, 22u}}) {
        std::vector<float> shares;
        reload("ui/a.plistb", binarySheet(count), [&](float share) { shares.push_back(share); });
        ASSERT_EQ(shares.size(), reports);
        EXPECT_EQ(shares.front(), 0);
        EXPECT_EQ(shares.back(), 1);
        if (count == 40) {
            EXPECT_FLOAT_EQ(shares[2], 3.0f / 40);
        }
    }
}

TEST_F(SourceCacheTest, ADamagedSheetGivesNothingButOneMistake) {
    const std::string whole = binarySheet(2);
    std::vector<std::string> damaged{"<plist><dict><key>frames", "\x01\x02garbage"};
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
    }
    // The sheet holds two frames, so a count of 3 already reaches past its end. The others would
    // overflow or turn negative in a size computation.
    for (const std::int32_t count : {3, INT32_MAX, -1, INT32_MIN}) {
        put(damaged.emplace_back(whole), 4, {count});
    }
    for (const std::string& bytes : damaged) {
        const test::LogCapture log;
        m_roots.add("ui/a.plistb", bytes);
        // The parser is used directly with a fresh info, since the cache would not read the same
        // sheet again.
        const auto info = make<ZPListInfo>();
        ASSERT_FALSE(ZPlistParser("ui/a.plist").addSpriteFrames(info, false, false)) << bytes.size();
        EXPECT_FALSE(info->getTextureFile());
        EXPECT_THAT(log.lines(Severity::Mistake), ElementsAre(HasSubstr("ui/a.plistb")));
    }
    EXPECT_FALSE(m_cache.findSpriteFrame("f0.png"));

    const std::string fullName(48, 'n');
    // The name fills its field with no zero behind it, so reading must stop after 48 bytes and not
    // run into the next frame.
    reload("ui/a.plistb", std::string(whole).replace(68 + 0x28, 48, fullName));
    EXPECT_TRUE(m_cache.findSpriteFrame(fullName));
}

TEST_F(SourceCacheTest, ASheetIsReadOnceUntilItIsRemovedEvenIfItWasMissing) {
    // The failed attempt counts as reading, so the next call ignores the file added in between and
    // logs nothing. The second mistake comes from the request for the sprite.
    m_cache.addSpriteFramesWithPList("ui/a.plist");
    m_roots.add("ui/a.plistb", binarySheet(1));
    m_cache.addSpriteFramesWithPList("ui/a.plist");
    EXPECT_FALSE(m_cache.spriteWithFrameName("f0.png"));
    EXPECT_THAT(m_log.lines(Severity::Mistake), ElementsAre(HasSubstr("is missing"), HasSubstr("f0.png")));

    reload("ui/a.plistb", binarySheet(1));
    EXPECT_TRUE(m_cache.spriteWithFrameName("f0.png"));
    ZSpriteFrame* whole = m_cache.spriteFrameWithFilename("ui/a.png");
    EXPECT_EQ(whole->getPixelGeometry(), FrameGeometry::untrimmed({{}, {8, 4}}));
    EXPECT_EQ(m_cache.spriteFrameWithFilename("ui/a.png"), whole);

    m_cache.removeSpriteFramesWithPList("ui/a.plist");
    EXPECT_FALSE(m_cache.findSpriteFrame("f0.png") || m_cache.findSpriteFrame("ui/a.png"));
    EXPECT_FALSE(m_cache.textureForKey("ui/a.png"));
}

TEST_F(SourceCacheTest, ADeferredSheetGetsAndLosesItsTextureAndKeepsItsFrames) {
    m_roots.add("ui/a.plistb", binarySheet(2));
    // With both flags set the frames arrive with their geometry but no texture, until
    // loadTextureWithPList() supplies one.
    m_cache.addSpriteFramesWithPList("ui/a.plist", {}, true, true);
    const ZSpriteFrame* frame = m_cache.findSpriteFrame("f1.png");
    EXPECT_EQ(frame->getGeometry(), expectedGeometry(true));
    EXPECT_FALSE(frame->hasTexture());

    m_cache.setAntiAliasTexture(false);
    m_cache.loadTextureWithPList("ui/a.plist");
    ASSERT_TRUE(frame->hasTexture());
    EXPECT_FALSE(frame->getTextureEx()->isAntiAliased());

    m_cache.releaseTextureWithPList("ui/a.plist");
    EXPECT_FALSE(frame->hasTexture() || m_cache.textureForKey("ui/a.png"));
    // Unlike those of a sheet loaded at once, these frames survive the removal.
    m_cache.removeSpriteFramesWithPList("ui/a.plist");
    EXPECT_EQ(m_cache.findSpriteFrame("f1.png"), frame);

    m_roots.add("bare.plistb", binarySheet(1));
    m_cache.addSpriteFramesWithPList("bare.plist", {}, true, true);
    m_cache.loadTextureWithPList("bare.plist");
    EXPECT_EQ(m_log.count("loadTextureWithPList, texture does not exist."), 1);
}

TEST_F(SourceCacheTest, ASweepReleasesAnIdleTextureAfterASecondChance) {
    addPicture("f0.png");
    m_roots.add("ui/a.plistb", binarySheet(1));
    m_cache.addSpriteFramesWithPList("ui/a.plist", {}, true);
    ZSpriteFrame* frame = m_cache.findSpriteFrame("f0.png");
    // With the first flag alone the rectangle starts at the origin instead of (2, 4), and the
    // texture is the picture f0.png.
    EXPECT_EQ(frame->getGeometry().rect, (Rect{{}, {50, 40}}));
    m_cache.enableAutoreleaseTextures(1);
    const auto survivesSweep = [frame] {
        ZTimerManager::getInstance()->udpateTimer(1);
        return frame->hasTexture();
    };

    Ref<Texture> shown = frame->getTexture();
    // The reference in shown protects the texture from a forced release as well as from the
    // sweeps.
    m_cache.forceReleaseTextures();
    EXPECT_TRUE(survivesSweep() && survivesSweep());
    shown = nullptr;
    // The first sweep after the last use spares the texture and the second releases it. A forced
    // release, below, gives no such respite.
    EXPECT_TRUE(survivesSweep());
    EXPECT_FALSE(survivesSweep());
    EXPECT_FALSE(m_cache.textureForKey("f0.png"));

    frame->getTexture();
    m_cache.disableAutoreleaseTextures();
    EXPECT_TRUE(survivesSweep() && survivesSweep());
    m_cache.forceReleaseTextures();
    EXPECT_FALSE(frame->hasTexture());
}

TEST_F(SourceCacheTest, MeasuresClickRectanglesAndScales) {
    reload("ui/a.plistb", binarySheet(1));
    // The trimmed frame is centred in the original and then shifted: x = (100 - 50) / 2 + 10 = 35,
    // y = (80 - 40) / 2 - 5 = 15. Flipping negates the offset, so x becomes 25 - 10 = 15.
    EXPECT_EQ(m_cache.clickRectWithName("f0.png", false, false), (Rect{{35, 15}, {50, 40}}));
    EXPECT_EQ(m_cache.clickRectWithName("f0.png", true, false), (Rect{{15, 15}, {50, 40}}));
    Rect rect;
    EXPECT_TRUE(m_cache.spriteAndClickRectWithSpriteFrameName("f0.png", rect, false, true));
    // An unknown name leaves rect as the call before set it.
    EXPECT_FALSE(m_cache.spriteAndClickRectWithSpriteFrameName("none.png", rect, false, false));
    EXPECT_EQ(rect, (Rect{{35, 25}, {50, 40}}));

    const auto root = make<Node>();
    const auto leaf = make<Node>();
    root->setScale(3);
    leaf->setScale(2);
    root->addChild(leaf);
    Point scale;
    ZSourceCache::convertScaleToNode(scale.x, scale.y, leaf, root);
    EXPECT_EQ(scale, (Point{2, 2}));
    // The walk up from leaf does not meet leaf again, so it runs to the top and includes root: 2 *
    // 3 = 6.
    ZSourceCache::convertScaleToNode(scale.x, scale.y, leaf, leaf);
    EXPECT_EQ(scale, (Point{6, 6}));
}

TEST_F(SourceCacheThreadTest, AWorkerLeavesTheTextureOfABinarySheetToTheMainThread) {
    ZTimerManager* clock = ZTimerManager::getInstance();
    m_roots.add("ui/a.plistb", binarySheet(1));
    auto worker = std::async(std::launch::async, [this] { m_cache.addSpriteFramesWithPList("ui/a.plist"); });
    ASSERT_EQ(worker.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_FALSE(m_cache.textureForKey("ui/a.png"));
    // The worker waits for the main thread to create the texture, so waiting here without running
    // the invocations would block both.
    while (worker.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        clock->runDueInvocations();
    }
    EXPECT_TRUE(m_cache.findSpriteFrame("f0.png")->hasTexture());
}

} // namespace
} // namespace zolta
