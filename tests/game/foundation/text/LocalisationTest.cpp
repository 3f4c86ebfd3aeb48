/*
 * Checks the path from a key to the text on screen: look-up in the plist, filling in of arguments,
 * replacement throughout a node tree, and the choice of a text for a result code. The captured log
 * separates keys that are reported as missing from words that are simply left as they are.
 */
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZFontManager.h"
#include "game/foundation/text/ZLanguage.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class LocalisationTest : public testing::Test {
protected:
    LocalisationTest() {
        m_roots.add("lang/th/LocalString.plist", "<plist><dict><key>ZA_B</key><string>%d of %s%n</string>"
                                                 "<key>ZA_OK</key><string>Fine</string></dict></plist>");
    }

    test::TempRoots m_roots;
    test::LogCapture m_log;
};

TEST_F(LocalisationTest, FillsInTextsAndReportsMissingKeys) {
    EXPECT_EQ(text("ZA_B", 3, "them"), "3 of them%n");
    // A table made from an absent file finds nothing and logs no error, while a missing key comes
    // back as its own text and is reported as a mistake.
    EXPECT_EQ(ZLocalString::createWithPlist("Absent.plist")->findLocalString("ZA_B"), nullptr);
    EXPECT_THAT(m_log.lines(Severity::Error), testing::IsEmpty());
    EXPECT_EQ(text("ZA_GONE"), "ZA_GONE");
    EXPECT_THAT(m_log.lines(Severity::Mistake), testing::ElementsAre(testing::HasSubstr("ZA_GONE")));
}

TEST_F(LocalisationTest, LocalisesATreeButNotBelowLabelsAndButtons) {
    const auto root = make<Node>();
    // The parent keeps the label alive, so the returned pointer is valid as long as the tree is.
    const auto addLabel = [](Node* parent, std::string_view shown) {
        const auto label = make<Label>(shown, "simhei.ttf", 12.6F);
        parent->addChild(label);
        return label.get();
    };
    const auto button = make<Button>();
    button->setTitleForState("ZA_OK", ControlState::Normal);
    button->setTitleForState("other", ControlState::Disabled);
    root->addChild(button);
    Label* key = addLabel(root, "ZA_OK");
    const std::vector untouched{addLabel(key, "ZA_OK"), addLabel(button, "ZA_OK")};
    Label* plain = addLabel(root, "Zero 0/0");
    addLabel(root, "ZA_TYPO");

    // The second pass must change nothing: size 12.6 becomes 14 and stays 14.
    ZFontManager::replaceFont(root);
    ZFontManager::replaceFont(root);
    ZLocalString::getInstance()->replaceString(root);

    EXPECT_EQ(key->getString(), "Fine");
    EXPECT_EQ(key->getFontName(), "Arial-BoldMT");
    EXPECT_EQ(key->getFontSize(), 14);
    EXPECT_EQ(untouched[0]->getFontSize(), 12.6F);
    // The text of the normal title also replaces what was set for the disabled state.
    EXPECT_EQ(button->getTitleForState(ControlState::Disabled), "Fine");
    EXPECT_EQ(plain->getString(), "Zero 0/0");
    for (const Label* label : untouched) {
        EXPECT_EQ(label->getString(), "ZA_OK");
    }
    EXPECT_THAT(m_log.lines(Severity::Mistake), testing::ElementsAre(testing::HasSubstr("ZA_TYPO")));
}

TEST(Localisation, NamesLanguageVariants) {
    // The mark goes before the first dot of the name, or at the end if there is none; a name that
    // already contains _th is left alone.
    EXPECT_EQ(ZLocalString::getLocalResName("ui/x.y.png"), "ui/x_th.y.png");
    EXPECT_EQ(ZLocalString::getLocalResName("a_thing.png"), "a_thing.png");
    EXPECT_EQ(ZLocalString::getLocalResName("bare"), "bare_th");
}

TEST(Localisation, EveryResultCodeHasAText) {
    const test::SampleTables content;
    const test::LogCapture log;
    const std::string unknown = text("ZSYS_UNKNOWN_ERROR");
    int known = 0;
    // From 0 to 10099 each code is tried; above that, and at -10000, just the first hundred of
    // each block of 10000.
    for (int block = -10000; block <= 350000; block += block < 0 || block >= 10000 ? 10000 : 100) {
        for (int code = block; code < block + 100; ++code) {
            known += ZLanguage::getError(code) != unknown;
        }
    }
    EXPECT_EQ(known, 349);
    EXPECT_THAT(log.lines(Severity::Mistake), testing::IsEmpty());

    const std::pair<int, const char*> cases[] = {{30021, "ZSYS_GOLD_LESS"},  {-10000, "ZSYS_NCON_SERVER_2"},
                                                 {310071, "ZSYS_ERROR_075"}, {310072, "ZSYS_ERROR_107"},
                                                 {340007, "ZSYS_ERROR_124"}, {INT_MIN, "ZSYS_UNKNOWN_ERROR"}};
    for (const auto& [code, key] : cases) {
        // The text passed in is ignored while the last argument is false; with true, as in the
        // check after the loop, it is what comes back.
        EXPECT_EQ(ZLanguage::getError(code, "ignored", false), text(key)) << code;
    }
    EXPECT_EQ(ZLanguage::getError(5, "x", true), "x");
}

TEST(Localisation, WritesChineseNumerals) {
    // One 零 bridges the empty hundreds and tens of 1005, the trailing zeros of 1200 are not
    // written, and a thousand million is beyond the range and gives an empty text.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "零"}, {1200, "一千二百"}, {-1005, "负一千零五"}, {1'000'000'000, ""}};
    for (const auto& [number, numerals] : cases) {
        EXPECT_EQ(tochinese(number), numerals);
    }
}

} // namespace
} // namespace game
