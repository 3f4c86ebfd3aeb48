/*
 * Checks text conversion between UTF-8 and UTF-16, and a Java call that nobody answers, which must
 * give null and one log line.
 */
#include "platform/java/JavaSide.h"
#include "platform/java/Utf16.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Units = std::vector<std::uint16_t>;

TEST(Utf16, TextsCrossIntact) {
    // The length 2 keeps the zero byte, and the emoji takes a surrogate pair.
    const std::string text = std::string("a\0", 2) + "éก😀";
    const Units units{'a', 0, 0xE9, 0x0E01, 0xD83D, 0xDE00};
    EXPECT_EQ(toUtf16(text), units);
    EXPECT_EQ(fromUtf16(units), text);
}

TEST(Utf16, WhatIsMalformedIsReplaced) {
    // Each broken sequence gives exactly one replacement, and the z after it survives, even behind
    // a cut-off sequence.
    for (const char* text : {"\x80z", "\xE0\xB8z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
        EXPECT_EQ(toUtf16(text), (Units{0xFFFD, 'z'})) << text;
    }
    EXPECT_EQ(toUtf16("\xF0\x9F"), Units{0xFFFD});
    EXPECT_EQ(fromUtf16(Units{0xDE00, 0xD83D, 'z', 0xD83D}), "\uFFFD\uFFFDz\uFFFD");
}

TEST(JavaSide, ACallThatNobodyAnswersIsLoggedAndGivesNull) {
    const test::LogCapture log;
    EXPECT_TRUE(callJava({"a/B", "PostRequest", "(I)I"}, {7}).isNull());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"PostRequest does not exist in java"});
}

} // namespace
} // namespace engine
