/*
 * Follows text from its bytes to the screen: cleaning and cutting UTF-8, measuring, breaking
 * lines, rasterising and painting on a stage. Many expectations compare one text with another set
 * in a different way, so they do not depend on the exact shapes of a font. Measuring and painting
 * are put off until they are needed, and the counters that prove it run on across labels, so the
 * tests compare them before and after a change. The last test compares with a stored picture.
 */
#include "platform/text/Label.h"

#include "platform/render/ColorLayer.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextRasteriser.h"
#include "platform/text/Utf8.h"
#include "tests/support/Finger.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

#include <functional>

namespace engine {
namespace {

// Has no spaces, so wrapping has to find the words itself, and has marks stacked above and below
// the letters.
constexpr std::string_view kThai = "ผู้กล้าทั้งหลายจงรวบรวมการ์ดที่แข็งแกร่งที่สุดเพื่อปกป้องน้ำพุศักดิ์สิทธิ์";

// No dimensions are set, so the text stays on one line and this is its natural width.
float widthOf(std::string_view text, std::string_view font = "Helvetica") {
    return make<Label>(text, font, 20)->getContentSize().width;
}

TEST(Utf8, LeavesOutWhatIsNoCharacter) {
    // The bytes that must go are a character cut short, continuation bytes without a start, a zero
    // written in two bytes, half of a surrogate pair, a value above the last code point and a real
    // zero. The last text needs its length given, as a plain literal would end at the zero.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"aก中😀", "aก中😀"},       {"ก\xE0\xB8", "ก"},           {"\xB8\x81z", "z"},  {"a\xC0\x80z", "az"},
        {"a\xED\xA0\x80z", "az"}, {"a\xF4\x90\x80\x80z", "az"}, {{"a\0z", 3}, "az"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(utf8::sanitised(text), expected);
    }
}

TEST(Utf8, CutsTextsToByteLimitsBetweenCharacters) {
    // The characters take 2, 3 and 4 bytes. With a limit of 4, the letter and the emoji would need
    // 5, so the letter alone is left.
    const std::tuple<std::string_view, std::size_t, std::string_view> cases[] = {
        {"abc", 2, "ab"}, {"aéz", 2, "a"},  {"aéz", 3, "aé"}, {"a中z", 2, "a"},  {"a中z", 4, "a中"},
        {"a😀z", 4, "a"},  {"a😀z", 5, "a😀"}, {"aéz", 0, ""},   {"aéz", 9, "aéz"},
    };
    for (const auto& [text, limit, expected] : cases) {
        EXPECT_EQ(utf8::firstBytes(text, limit), expected) << text << ' ' << limit;
    }
}

TEST(Label, HasItsSizeStraightAfterEachChange) {
    const auto label = make<Label>("", "Helvetica", 20);
    EXPECT_EQ(label->getContentSize(), Size{});

    label->setString("one two three");
    const Size line = label->getContentSize();
    // A line is 1.25 times the font size high, so 25 for 20.
    EXPECT_EQ(line.height, 25);
    label->setString("one two three\n中文");
    EXPECT_EQ(label->getContentSize(), (Size{line.width, 50}));
    // Ten less than the first line needs makes it wrap: three lines of 25 give 75. The height of 0
    // leaves the height to the text, while the width is taken as given.
    label->setDimensions({line.width - 10, 0});
    EXPECT_EQ(label->getContentSize(), (Size{line.width - 10, 75}));
    label->setDimensions({40, 30});
    EXPECT_EQ(label->getContentSize(), (Size{40, 30}));
}

TEST(Label, MeasuresARowOfChangesOnceWhenItsSizeOrPlaceIsNeeded) {
    const auto label = make<Label>("one", "Helvetica", 20);
    const std::pair<const char*, std::function<void()>> askings[] = {
        {"size", [&] { label->getContentSize(); }},
        {"anchor", [&] { label->getAnchorInPoints(); }},
        {"box", [&] { label->getWorldBox(); }},
    };
    for (const auto& [asking, ask] : askings) {
        const std::uint64_t before = Label::getMeasurementCount();
        label->setString(std::string(asking) + " and more");
        // None of these setters measures. The first question afterwards does it once for all three
        // changes, and the second question finds the size ready.
        label->setFontName("Helvetica-Bold");
        label->setFontSize(label->getFontSize() + 1);
        ask();
        ask();
        // Read before the label for comparison is made below, as that one is measured too.
        EXPECT_EQ(Label::getMeasurementCount(), before + 1) << asking;
        EXPECT_EQ(label->getContentSize(),
                  make<Label>(label->getString(), "Helvetica-Bold", label->getFontSize())->getContentSize())
            << asking;
    }

    // A size that is set after a change stands.
    label->setString("longer than that");
    label->setContentSize({5, 6});
    EXPECT_EQ(label->getContentSize(), (Size{5, 6}));
}

TEST(Label, FallsBackForUnknownFontsAndIsBoldWhenTheNameSaysSo) {
    EXPECT_EQ(widthOf("Warrior", "No Such Font, 12"), widthOf("Warrior", ""));
    EXPECT_NE(widthOf("Warrior", "Noto Serif"), widthOf("Warrior", ""));
    for (const std::string_view bold : {"Arial-BoldMT", "Arial-BoldTM", "Britannic Bold"}) {
        // Bold letters are wider, so a greater width shows that the word in the name was heeded.
        EXPECT_GT(widthOf("Warrior", bold), widthOf("Warrior", "")) << bold;
    }
}

TEST(Label, ShapesThaiAndBreaksItBetweenWords) {
    // The vowel and the tone mark sit above the letter and take no width of their own.
    EXPECT_EQ(widthOf("ที่"), widthOf("ท"));
    EXPECT_EQ(widthOf("ท\xE0\xB8"), widthOf("ท"));

    // There is room for the first letters of the second word, and nothing but a dictionary tells where it begins.
    TextStyle style;
    style.fontSize = 20;
    // A break by letters would leave the start of the second word on the first line; a break by
    // words gives the same picture as the newline written out.
    style.dimensions = {widthOf("ภาษาประ") + 2, 0};
    EXPECT_EQ(rasteriseText("ภาษาประเทศ", style, 1).pixels, rasteriseText("ภาษา\nประเทศ", style, 1).pixels);
}

TEST(Label, DrawsWhatTheFaceCoversAlikeBesideWhatOnlyAFallbackHas) {
    // The second line, which needs a fallback, falls outside the box and is left out.
    for (const std::string_view font : {"Helvetica", "Arial-BoldMT", "Noto Serif", "Stliti"}) {
        TextStyle style;
        style.fontName = font;
        style.fontSize = 17;
        // Room for one line, 21.25 high at size 17.
        style.dimensions = {0, style.fontSize * 1.25F};
        for (const std::string_view text : {"Warrior\tof 9 lands!", "Ünïcödé €"}) {
            const TextBitmap alone = rasteriseText(text, style, 2);
            // The added line makes the text as a whole need a fallback font, which must not change
            // a pixel of the letters that the face has itself.
            const TextBitmap beside = rasteriseText(std::string(text) + "\nท", style, 2);
            EXPECT_FALSE(alone.pixels.empty()) << font;
            EXPECT_EQ(alone.width, beside.width) << font << ": " << text;
            EXPECT_EQ(alone.pixels, beside.pixels) << font << ": " << text;
        }
    }
}

TEST(Label, KeepsAbsurdTextsAndStylesWithinATexture) {
    TextStyle style;
    style.fontSize = 1e9F;
    // NaN compares as false with any number, so a plain test against a limit would let it through.
    style.dimensions = {NAN, -4};
    style.shadow = TextShadow{{INFINITY, NAN}, 900, 1e9F};
    const TextBitmap bitmap = rasteriseText(std::string(100000, 'W'), style, 3);
    EXPECT_LE(std::max(bitmap.width, bitmap.height), 4096);
    EXPECT_FALSE(bitmap.pixels.empty());
}

TEST(Label, IsPaintedOnlyWhenItIsSeenAndHasChanged) {
    test::Stage stage({100, 40}, 2);
    Label* label = stage.add(make<Label>("Gold"), {50, 20});
    // Runs three frames after the change, so a label that is painted anew in each frame would show
    // up as 3.
    const auto paintingsAfter = [&](auto change) {
        const auto before = Label::getRasterisationCount();
        change();
        test::runFrames(3);
        return Label::getRasterisationCount() - before;
    };

    EXPECT_EQ(paintingsAfter([&] {
                  label->setFontSize(14);
                  label->enableStroke({colors::kBlack, 1});
              }),
              1U);
    // Setting the same text and stroke again is no change, and colour, opacity and scale are
    // applied to the finished picture as it is drawn.
    EXPECT_EQ(paintingsAfter([&] {
                  label->setString("Gold");
                  label->enableStroke({colors::kBlack, 1});
                  label->setColor(colors::kRed);
                  label->setOpacity(90);
                  label->setScale(1.3F);
              }),
              0U);
    EXPECT_EQ(paintingsAfter([&] { label->setFillColor(colors::kBlue); }), 1U);
    // 150 pixels for 100 points make 1.5 a point instead of 2, so the old picture no longer fits
    // the pixels.
    EXPECT_EQ(paintingsAfter([&] { viewport().setFrameSize({150, 60}); }), 1U);
    renderer().setRasterising(false);
    EXPECT_EQ(paintingsAfter([&] { label->setString("Coin"); }), 0U);
}

TEST(Label, IsAsSharpBetweenPixelsAsOnThem) {
    test::Stage stage({100, 40}, 2.5F);
    Label* label = stage.add(make<Label>("Level 12"), {10, 10});
    label->setAnchor({});
    label->setDimensions({80, 20});
    const Image onPixels = stage.picture();
    // At 2.5 pixels a point the corner moves from pixel (25, 25) to (25.375, 24.625). Both round
    // to 25, so a label drawn on whole pixels looks the same, and one drawn in between would blur.
    label->setPosition({10.15F, 9.85F});
    EXPECT_TRUE(test::looksLike(stage.picture(), onPixels, {2, 0}));
}

TEST(Label, DrawsStrokedWrappedThaiAndTheSameAfterALostContext) {
    test::Stage stage({240, 160}, 2);
    stage.add(make<ColorLayer>(Rgba{70, 110, 150, 255}, Size{240, 160}));

    Label* thai = stage.add(make<Label>(kThai, "Arial-BoldMT", 16), {120, 116});
    thai->setDimensions({170, 0});
    thai->setFillColor({255, 215, 94});
    thai->enableStroke({{43, 29, 14}, 1.5F});

    Label* shadowed = stage.add(make<Label>("卡牌 Shadow", "simhei.ttf", 18), {120, 62});
    shadowed->enableShadow({{2, -2}, 200, 1});

    // The third line of each does not fit.
    for (int i = 0; i < 3; ++i) {
        const Point corner{6 + static_cast<float>(i) * 78, 4};
        stage.add(make<ColorLayer>(Rgba{30, 50, 70, 255}, Size{72, 40}), corner);
        // The offset is the middle of the 72 by 40 box. At size 12 a line is 15 high, so two take
        // 30 and three would need 45.
        Label* boxed = stage.add(make<Label>("Two lines\nonly\nlost", "", 12), corner + Point{36, 20});
        boxed->setDimensions({72, 40});
        // Both alignments take the same value, so three boxes show each of the first three values
        // both across and down.
        boxed->setHorizontalAlignment(static_cast<HorizontalAlignment>(i));
        boxed->setVerticalAlignment(static_cast<VerticalAlignment>(i));
    }

    const Image picture = stage.picture();
    EXPECT_TRUE(test::matchesReference(picture, "labels", test::kTextTolerance));
    // The textures are lost with the context and have to be made again from the texts. The same
    // machine draws both pictures, so here they must match exactly, unlike the stored one.
    stage.loseContext();
    EXPECT_TRUE(test::looksLike(stage.picture(), picture, test::kExact));
}

} // namespace
} // namespace engine
