/*
 * Packs characters from XML and checks the resulting .chr file both as bytes and as played by the
 * game's own animation classes. Most tests put sources into the folder, call `pack` and inspect
 * the instance it returns. One compares that instance with the same XML loaded directly, and the
 * last feeds faulty sources to the step and reads its messages.
 */
#include "Classes/Zolta-Animation/ZtCharactor.h"
#include "tests/support/Characters.h"
#include "tests/tools/pack/PackFixture.h"

using namespace zolta_animation;
using namespace test;
using namespace std::string_literals;
using engine::Point;

namespace {

struct CharacterStep : PackFixture, Characters {
    // Characters refer to images by frame name, so each test starts with a sheet that has the
    // frame `a`.
    CharacterStep() { put("art/a.xml", R"(<art><sheet name="game/hero"><frame name="a" size="4 4"/></sheet></art>)"); }

    engine::Ref<ZtCharaInst> pack() {
        // This has to be EXPECT, as a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_THAT(packStep("characters").mistakes, testing::IsEmpty());
        manager().loadCharactorForId("packed", content("game/hero.chr").string());
        return manager().createInstanceOfId("packed", nullptr);
    }
};

TEST_F(CharacterStep, WritesTheBytesOfTheFormat) {
    // Length 300 and time 258 exceed one byte, so the test also fixes the byte order: 300 is
    // written as 2c 01 and 258 as 02 01, low byte first.
    put("characters/hero/a.xml", R"(<character><animation name="go" length="300"><layer name="L" image="a">
        <key t="1" at="3,2.5" scale="2" rot="0.5" color="#ff8000" event="hi"/>
        <key t="2" ease="0.2,0,0.4,1"/><hide t="258"/></layer></animation></character>)");
    pack();
    // Lengths are stored at two pixels per unit. The middle of the 4 by 4 frame becomes 4, 4, and
    // the position 3, 2.5 becomes 6, 5, from which the centre is taken to leave a translation of
    // 2, 1. The suffix s keeps the zero bytes, at which a plain literal would end.
    const std::string pose = "\0\0\x80\x40\0\0\x80\x40"s // centre 4, 4
                             "\0\0\0\x40\0\0\0\x40"s     // scale 2, 2
                             "\0\0\0\0\0\0\0\0"s         // skew
                             "\0\0\0\x3f"s               // rotation 0.5
                             "\0\0\0\x40\0\0\x80\x3f"s   // translation 2, 1
                             "\xff\x80\0\xff"s;
    // Strings carry their length in front, such as octal 17 for the 15 characters of the sheet's
    // path. The ease written on the second key is stored with the first, the key it leads away
    // from, as 0.2 * 255 = 0x33 and 0.4 * 255 = 0x66. The second key repeats the whole pose, since
    // unstated values carry over, but not the event.
    EXPECT_EQ(pack::readFile(content("game/hero.chr")), "CHR\4\1\17game/hero.plist\2\0"s
                                                        "\7(empty)\0\0\0"s
                                                        "\2go\x2c\1\1\1L\3\0"s
                                                        "\1\1a\1\0"s +
                                                            pose + "\2hi\2\x33\0\x66\xff"s + "\1\1a\2\0"s + pose +
                                                            "\0\0"s + "\0\2\1"s);
}

TEST_F(CharacterStep, TheXmlFormAndItsChrFileGiveTheSameQuadsAtEveryFrame) {
    const std::string moving = R"(<Center>4,4</Center><Color>#C0FF8040</Color><Interps>
        <Interp target="Trans" type="spline" ctrlpts="{0.4,0} {0.6,1}"/><Interp target="Rot" type="linear"/>
        <Interp target="Scale" type="spline" ctrlpts="{0.2,0.8} {1,1}"/><Interp target="Skew" type="linear"/>
        <Interp target="Color" type="spline" ctrlpts="{0,0} {0.2,1}"/></Interps>)";
    const std::string arrived = "<Center>4,4</Center><Trans>90,-30</Trans><Scale>2,0.5</Scale><Rot>200</Rot>"
                                "<Skew>10,20</Skew><Color>#10204080</Color>";
    const std::string xml =
        animationXml("part", 12, layerXml("", imageKey(0, "a", moving) + imageKey(12, "a", arrived))) +
        animationXml("run", 30,
                     layerXml("", animaKey(3, "part", moving) + animaKey(20, "part", arrived) + nullKey(25)) +
                         layerXml("", animaKey(0, "part", "<TimeInher>0</TimeInher>") + imageKey(28, "b")));
    // Both instances come from the same animations, once through the packer and once through the
    // game's XML loader, so any difference arises in the conversion.
    put("characters/hero/a.xml", "<Charactor>" + xml + "</Charactor>");
    const auto fromChr = pack();
    const auto fromXml = load(xml);
    // Half frames also test the values between keys, where the curves matter.
    for (float frame = 0; frame <= 30; frame += 0.5F) {
        for (ZtCharaInst* instance : {fromChr.get(), fromXml.get()}) {
            instance->setDeltaTime(1.0 / 60);
            instance->setAni(instance->getAnimationByName("run"), frame);
        }
        const auto expected = quadsOf(*fromXml);
        const auto actual = quadsOf(*fromChr);
        // The first layer shows from its key at 3 until the empty key at 25, and the second shows
        // throughout. The sizes are asserted because the loop below indexes both lists.
        ASSERT_EQ(actual.size(), frame >= 3 && frame < 25 ? 2U : 1U);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            for (const auto corner : {&engine::Quad::topLeft, &engine::Quad::topRight, &engine::Quad::bottomLeft}) {
                EXPECT_LT(((actual[i].*corner).position - (expected[i].*corner).position).length(), 1e-3) << frame;
                EXPECT_EQ((actual[i].*corner).color, (expected[i].*corner).color) << frame;
            }
        }
    }
}

TEST_F(CharacterStep, FilesOfAFolderMakeOneCharacterFromTemplatesAndCarriedValues) {
    // The question mark makes `to` an argument that has to be given. Keys after the first state
    // only what changes, the rest being carried along.
    put("characters/shared.xml", R"(<templates><template name="slide" to="?"><layer image="a" anchor="bl" at="0,7">
        <key t="0"/><key t="10" radius="$to"/><key t="20" lift="9" ease="jump"/></layer></template></templates>)");
    put("characters/hero/a.xml",
        R"(<character><animation name="go"><slide to="50" delay="2"/></animation></character>)");
    // This file plays `go`, which is defined in the other file of the folder.
    put("characters/hero/b.xml", R"(<character><animation name="carry"><layer animation="go"/>
        <layer name="hand" at="5,6"/></animation></character>)");
    const auto hero = pack();
    const auto held = engine::make<engine::Node>();
    hero->attach(held, "hand");
    // The delay of 2 moves the keys to 2, 12 and 22, and the last one sets the length.
    EXPECT_EQ(hero->getAnimationByName("go")->getLength(), 22);
    // Frame 7 is halfway from 2 to 12, hence x is half of 50. At 21 the jump has not happened yet,
    // and at 22 the lift of 9 raises y from 7 to 16.
    for (const auto& [frame, corner] : {std::pair{7.0F, Point{25, 7}}, {21.0F, {50, 7}}, {22.0F, {50, 16}}}) {
        hero->playAniByName("carry", frame);
        EXPECT_EQ(quadsOf(*hero).at(0).bottomLeft.position, corner);
    }
    EXPECT_EQ(held->nodeToParentTransform(), (engine::Affine{.tx = 5, .ty = 6}));
}

TEST_F(CharacterStep, MistakesAreReportedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<layer image="z"/>)", "a.xml:2: error: no sheet has the frame"},
        {R"(<layer animation="z"/>)", "a.xml:2: error: this character has no animation"},
        {R"(<layer><key t="4"/><key t="3"/></layer>)", "a.xml:2: error: a key needs"},
        {R"(<layer><key t="0" opacity="3"/></layer>)", "a.xml:2: error: <key> has no attribute"},
        {R"(<flash/>)", "a.xml:2: error: expected <layer>"},
        {R"(</animation><animation name="go">)", "a.xml:2: error: the animation \"go\" is already"},
        {R"(<layer><key t="70000"/></layer>)", "not 0 to 65535"},
    };
    for (const auto& [body, message] : cases) {
        put("characters/hero/a.xml", "<character><animation name='go'>\n" + body + "</animation></character>");
        EXPECT_THAT(packStep("characters").mistakes, testing::ElementsAre(testing::HasSubstr(message)));
    }
}

} // namespace
