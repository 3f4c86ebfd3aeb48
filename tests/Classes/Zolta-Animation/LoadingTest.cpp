/*
 * Loads characters from binary and XML text, through the parsers directly or through the manager
 * and the player facade, and checks what comes out. The binary input is assembled byte by byte for
 * a given format version, so that it can also be cut short or garbled. Captured log lines show
 * whether a refusal was reported or silent. The later tests cover nested animations, the loading
 * and removal of sprite sheets, and the lifetime of named instances.
 */
#include "Classes/Zolta-Animation/AnimationPlayerMgr.h"
#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "platform/files/ByteWriter.h"
#include "tests/support/Characters.h"
#include "tests/support/Finger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

using namespace zolta_animation;
using namespace test;
using namespace std::string_literals;
using engine::make;
using engine::Point;
using testing::ElementsAre;

namespace {

std::string floats(std::initializer_list<float> values) {
    engine::ByteWriter out;
    for (const float value : values) {
        out.write<float>(value);
    }
    return std::string(engine::asText(out.getBytes()));
}

/// One layer: an image key with a spline at frame 0, the same image at 7, and a null key at 9.
std::string chrFile(char version) {
    // Versions 2 and 3 hold a time in one byte, the others in two with the low byte first. The `s`
    // suffix matters here and below: without it a literal would end at its first NUL.
    const auto time = [version](char frames) { return version == 2 || version == 3 ? ""s + frames : frames + "\0"s; };
    // Nine floats and four colour bytes, then filler that the reader has to step over: five bytes
    // above version 5, four in version 5 and none before.
    const std::string pose = floats({1, 2, 3, 4, 5, 6, 7, 8, 9}) + "\xff\x80\x00\xff"s +
                             std::string(version > 5   ? 5
                                         : version > 4 ? 4
                                                       : 0,
                                         '\x55');
    // Version 2 spells the controls out as floats, the others as bytes over 255: 0x33 is 51, and
    // 51 / 255 is 0.2. Both forms must therefore give the same spline.
    const std::string spline = version == 2 ? floats({0.2F, 0, 0.4F, 1}) : "\x33\x00\x66\xff"s;
    // Strings carry their length in front: \13 is octal for the 11 characters of the sheet name.
    // The last key has a zero in place of its content and consists of just that and a time.
    return "cHr"s + version + "\1\13art\\x.plist" + "\1\0\3run"s + time(12) + "\1\3arm\3\0"s + //
           "\1\1a" + time(0) + pose + "\3hit\2" + spline +                                     //
           "\1\1a" + time(7) + pose + "\0\0"s + "\0"s + time(9);
}

struct Loading : testing::Test, Characters {
    LogCapture log;
};

TEST_F(Loading, EveryVersionOfTheBinaryFileReadsAlike) {
    for (const char version : {1, 2, 3, 4, 5, 6, 9}) {
        SCOPED_TRACE(static_cast<int>(version));
        // Bytes after the last key must not make the file fail.
        const auto character = ZtCharactorBinParser().parseData(chrFile(version) + "ignored", "");
        ASSERT_TRUE(character);
        // The folder before the backslash is dropped from the name.
        EXPECT_EQ(character->getPLists().at(0)->getText(), "x.plist");
        const ZtAnimation& run = *character->getAnimas().at("run");
        EXPECT_EQ(run.getLength(), 12);
        const auto& keys = run.getLayerByName("arm")->getKeys();
        ASSERT_EQ(keys.size(), 3U);
        EXPECT_EQ(keys[0]->pose, (ZtPose{{1, 2}, {3, 4}, {5, 6}, 7, {8, 9}, {1, 128 * (1.0F / 255), 0, 1}}));
        EXPECT_EQ(keys[0]->event, "hit");
        EXPECT_EQ(keys[0]->interps->getInterp(ZtChannel::Color), ZtSplineInterp::interp(0.2F, 0, 0.4F, 1));
        EXPECT_FALSE(keys[1]->event || keys[1]->interps);
        EXPECT_EQ(keys[2]->time, 9);
    }
}

TEST_F(Loading, AFileCutAnywhereGivesNoCharacterAndOneLine) {
    const std::string whole = chrFile(6);
    // Starts at 3 so that the "cHr" signature is whole in each cut.
    for (std::size_t size = 3; size < whole.size(); ++size) {
        EXPECT_FALSE(ZtCharactorBinParser().parseData(whole.substr(0, size), "hero.chr")) << size;
    }
    // One line for each size from 3 to whole.size() - 1. This has to be checked before the XML
    // parse below adds its own line.
    EXPECT_EQ(log.lines().size(), whole.size() - 3);
    EXPECT_FALSE(ZtCharactorXmlParser().parseData("<Charactor><Animation name='a'>", "hero.xml"));
    EXPECT_EQ(log.count("hero.xml"), 1);
}

// There is no expectation on the result, since some changed bytes still make a readable file. What
// does load is also built and played, so that odd counts, times and lengths reach the code behind
// the parser.
TEST_F(Loading, AGarbledFileLoadsOrNotButNeverCrashes) {
    for (std::size_t at = 0; at < chrFile(4).size(); ++at) {
        for (const char byte : {'\0', '\2', '\x7f', '\xff'}) {
            std::string garbled = chrFile(4);
            garbled[at] = byte;
            if (const auto character = ZtCharactorBinParser().parseData(garbled, "")) {
                character->build();
                make<ZtCharaInst>(character)->playAniByName("run", 3.5F);
            }
        }
    }
}

TEST_F(Loading, TheReaderIsChosenByExtensionAndOtherFilesAreRefusedInSilence) {
    const std::string xml = "<Charactor/>";
    // The extension is matched without regard to case, and a name without one goes to the binary
    // reader. Content that does not fit the chosen reader is refused, as "b.chr" and "f.xml" show,
    // and so is XML with another root element.
    const std::tuple<std::string, std::string, bool> cases[] = {{"a.XmL", xml, true},    {"b.chr", xml, false},
                                                                {"c", chrFile(4), true}, {"d.xml", "<a/>", false},
                                                                {"e.chr", "", false},    {"f.xml", chrFile(4), false}};
    for (const auto& [name, content, loads] : cases) {
        manager().loadCharactorForId(name, roots.add(name, content));
        EXPECT_EQ(manager().createInstanceOfId(name, nullptr) != nullptr, loads) << name;
    }
    manager().loadCharactorForId("g", "missing.chr");
    EXPECT_FALSE(manager().getCharactorById("g"));
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(Loading, TheXmlFormFillsKeysAndSkipsWhatHasNoContainer) {
    // The key, time and node ahead of the first animation have nothing to belong to and must be
    // passed over. So must the Scale interpolation, which stands outside an Interps element, while
    // the one for Rot counts.
    const auto character = ZtCharactorXmlParser().parseData(R"(<Charactor><Key/><Time>3</Time><Node/>
        <Animation name="a" length="10"><Node name="节点   0"><Key type="AnimaKey">
          <Anima>x &amp; y</Anima> <TimeInher>false</TimeInher> <Center>12.5,-3</Center> <Color>#80FF0000</Color>
          <Interp type="linear" target="Scale"/> <Interps><Interp type="linear" target="Rot"/></Interps>
        </Key></Node></Animation></Charactor>)",
                                                            "");
    const ZtKeyframe& key = *character->getAnimas().at("a")->getLayerByName("节点   0")->getKeys().at(0);
    EXPECT_EQ(key.content, "x & y");
    EXPECT_FALSE(key.isTimeInherited);
    EXPECT_EQ(key.pose.center, (Point{12.5F, -3}));
    EXPECT_EQ(key.pose.scale, Point{});
    // The text puts alpha first: 0x80 is 128, which Rgba takes last.
    EXPECT_EQ(toBytes(key.pose.color), (engine::Rgba{255, 0, 0, 128}));
    EXPECT_TRUE(key.interps->getInterp(ZtChannel::Rot));
    EXPECT_FALSE(key.interps->getInterp(ZtChannel::Scale));
}

TEST_F(Loading, NestingThatIsEndlessTooDeepOrExplosiveIsCutAndReported) {
    // Animation i shows one image and `width` copies of animation i + 1; the final link shows
    // `last` instead. Naming 0 there closes a loop, while "-1" is an empty animation that ends the
    // chain.
    const auto chain = [](int links, int width, int last) {
        std::string xml;
        for (int i = 0; i < links; ++i) {
            std::string layers = layerXml("", imageKey(0, "a"));
            for (int copy = 0; copy < width; ++copy) {
                layers += layerXml("", animaKey(0, std::to_string(i + 1 < links ? i + 1 : last)));
            }
            xml += animationXml(std::to_string(i), 5, layers);
        }
        return xml + animationXml("-1", 5, "");
    };
    // The second number is the most quads allowed: a loop of three draws each image once, and 5000
    // links stop by 32. Twenty links of width 10 would reach 10^19 images at the deepest level, so
    // depth alone is not a sufficient limit.
    const std::pair<std::string, std::size_t> cases[] = {
        {chain(1, 1, 0), 1}, {chain(3, 1, 0), 3}, {chain(5000, 1, -1), 32}, {chain(20, 10, -1), 21000}};
    int id = 0;
    for (const auto& [xml, mostQuads] : cases) {
        // The log keeps growing over the cases, so the count from before each load is the base for
        // comparison. The chains that do end report the same message when cut.
        const int reported = log.count("contains itself");
        const auto instance = load(xml, std::to_string(++id));
        instance->playAniByName("0", 1.0F);
        EXPECT_THAT(quadsOf(*instance).size(), testing::AllOf(testing::Ge(1U), testing::Le(mostQuads)));
        EXPECT_GT(log.count("contains itself"), reported);
    }
}

TEST_F(Loading, EachCharacterLoadsItsSheetsOnceAndRemovesThemUnderTheirStoredNames) {
    struct NotingCache : engine::SpriteFrameCache {
        void addSpriteFramesWithFile(std::string_view sheet) override { calls.push_back("+" + std::string(sheet)); }
        void removeSpriteFramesFromFile(std::string_view sheet) override { calls.push_back("-" + std::string(sheet)); }
        std::vector<std::string> calls;
    };
    const auto cache = make<NotingCache>();
    manager().setSpriteFrameCache(cache);
    const std::string sheet = R"(<plist file="art\s.plist"/>)";
    // The second load under the same id must not add the sheet again.
    load(sheet, "one");
    load(sheet, "one");
    // The path is given once without and once with its closing slash, and both must give one
    // slash. In HD the "@2x" goes before that slash.
    manager().setAniFilePath("anims");
    load(sheet, "two");
    manager().setAniFilePath("anims/");
    manager().setHD(true);
    load(sheet, "three");
    // These three calls may yield one removal in all. It uses the stored name, folder and
    // backslash included, although the sheet was added under the shortened name.
    manager().destroyCharactorForId("one");
    manager().destroyCharactorForId("one");
    manager().removeCharactorForId("two");
    EXPECT_THAT(cache->calls, ElementsAre("+s.plist", "+anims/s.plist", "+anims@2x/s.plist", R"(-art\s.plist)"));
}

TEST_F(Loading, TheFacadeKeepsInstancesByNameAndId) {
    Stage stage({64, 64});
    roots.add("fx/hero.xml", "<Charactor>" + animationXml("动画   0", 30, rulerLayer()) + "</Charactor>");
    AnimationPlayerMgr& player = *AnimationPlayerMgr::sharedAnimationPlayerMgr();
    player.setAniFilePath("fx/");
    player.setDisplayModeIsHD(true, 2);
    engine::Node* first = stage.add(make<engine::Node>());
    engine::Node* second = stage.add(make<engine::Node>());

    ZtCharaInst* hero = player.creatAniInst("hero.xml", "1", first);
    // The same name and id give back the existing instance, moved to the new parent. Without an
    // id, a separate instance is made.
    EXPECT_EQ(player.creatAniInst("hero.xml", "1", second), hero);
    EXPECT_EQ(hero->getParent(), second);
    EXPECT_NE(player.creatAniInst("hero.xml", second), hero);
    EXPECT_TRUE(player.hasContentName("a", hero));

    // Playing has to bring a hidden instance back, while playing an unknown name must do no harm.
    hero->setVisible(false);
    player.playAnimation("hero.xml", "1", nullptr);
    player.playAnimation("nobody", nullptr);
    runFrames(1);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(quadsOf(*hero).at(0).topRight.position, (Point{8, 8}));

    player.removeAnimation("hero.xml", "1");
    // The instance made without an id remains.
    EXPECT_EQ(second->getChildCount(), 1);
    player.removeAllAnimation();
    EXPECT_EQ(second->getChildCount(), 0);
    // Removing all animations also drops the loaded character from the manager.
    EXPECT_FALSE(manager().getCharactorById("hero.xml"));
    EXPECT_FALSE(player.creatAniInst("nobody", second));
    // Two calls above name "nobody", yet the message is expected once.
    EXPECT_EQ(log.count("aniInst cannot be NULL"), 1);
}

} // namespace
