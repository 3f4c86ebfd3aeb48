/*
 * Checks the rules for text typed by the player: display width, allowed characters, password
 * length and user names. A name has to pass the width, the character set and the word check, so
 * the examples are chosen to fail at one of these at a time.
 */
#include "game/common/text/ZUserTextChecks.h"
#include "tests/support/GameFixture.h"

using namespace game;

namespace {

TEST(UserTextChecks, WidthCountsCharactersByTheirLeadingByte) {
    struct Case {
        std::string_view text;
        int width;
    };
    // Two-byte and three-byte characters count 2, while ASCII and four-byte ones count 1. The
    // leading byte alone decides, so a sequence cut short still counts in full.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 2},                 // é, two bytes
        {"\xE4\xB8\xAD\xE6\x96\x87", 4}, // two ideographs
        {"\xE0\xB8\x81", 2},             // a Thai letter
        {"\xF0\x9F\x90\x89", 1},         // four bytes
        {"a\xF8z", 2},                   // a byte that starts nothing is skipped
        {"\xE4\xB8", 2},                 // cut short at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZUserTextChecks::calcLength(c.text), c.width) << c.text;
    }
}

TEST(UserTextChecks, CharactersAreTheAccountSetAndOptionallyIdeographs) {
    EXPECT_TRUE(ZUserTextChecks::checkChars("Rowan_1.x-y", false));
    EXPECT_FALSE(ZUserTextChecks::checkChars("Ro wan", false));
    EXPECT_FALSE(ZUserTextChecks::checkChars("\xE4\xB8\xAD\xE6\x96\x87", false));
    EXPECT_TRUE(ZUserTextChecks::checkChars("ab\xE4\xB8\xAD\xE6\x96\x87", true));
    EXPECT_FALSE(ZUserTextChecks::checkChars("\xE0\xB8\x81\xE0\xB8\x82", true)); // Thai is not among them
    EXPECT_FALSE(ZUserTextChecks::checkChars("ab\xE4\xB8", true));               // a sequence cut short
    // 0x41 is the letter A, allowed by itself but not as part of a longer sequence.
    EXPECT_FALSE(ZUserTextChecks::checkChars("\xE4\x41\x41", true));             // bytes that do not continue it
    // The explicit length keeps the zero byte inside the view; without it the text would end at ab
    // and pass.
    EXPECT_FALSE(ZUserTextChecks::checkChars(std::string_view("ab\0c", 4), false));
}

TEST(UserTextChecks, PasswordsAreSixToSixteenAllowedBytes) {
    EXPECT_FALSE(ZUserTextChecks::checkPassword(""));
    EXPECT_FALSE(ZUserTextChecks::checkPassword("abcde"));
    EXPECT_TRUE(ZUserTextChecks::checkPassword("abcdef"));
    EXPECT_TRUE(ZUserTextChecks::checkPassword("abcdefghijklmnop"));
    EXPECT_FALSE(ZUserTextChecks::checkPassword("abcdefghijklmnopq"));
    EXPECT_FALSE(ZUserTextChecks::checkPassword("abc def"));
}

using UserNameChecks = test::GameTest;

TEST_F(UserNameChecks, NamesNeedTheirWidthAllowedCharactersAndTheJavaSidesConsent) {
    logIn();
    // The width must be 4 to 12: Ann has 3, and two ideographs just reach 4.
    EXPECT_FALSE(ZUserTextChecks::checkUserName("", true));
    EXPECT_FALSE(ZUserTextChecks::checkUserName("Ann", true));
    EXPECT_TRUE(ZUserTextChecks::checkUserName("Anna", true));
    EXPECT_TRUE(ZUserTextChecks::checkUserName("abcdefghijkl", true));
    EXPECT_FALSE(ZUserTextChecks::checkUserName("abcdefghijklm", true));
    EXPECT_TRUE(ZUserTextChecks::checkUserName("\xE4\xB8\xAD\xE6\x96\x87", true));
    EXPECT_FALSE(ZUserTextChecks::checkUserName("\xE4\xB8\xAD\xE6\x96\x87", false));
    EXPECT_FALSE(ZUserTextChecks::checkUserName("admin", true)); // refused by the word check
    // This check takes its bounds from the caller and accepts the space and exclamation mark that
    // checkChars refuses. The text is 10 wide, so it fits 4 to 20 but not 4 to 8.
    EXPECT_TRUE(ZUserTextChecks::checkUserText("two words!", false, 4, 20));
    EXPECT_FALSE(ZUserTextChecks::checkUserText("admin", false, 4, 20));
    EXPECT_FALSE(ZUserTextChecks::checkUserText("two words!", false, 4, 8));
}

} // namespace
