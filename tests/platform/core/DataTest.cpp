/*
 * Checks the plain data layer: text read as numbers, an ordered dictionary, a view over nested
 * data that never has to be checked step by step, formatted text, and random numbers. The common
 * rule is that bad input gives a defined result, such as zero, an empty text or the unchanged
 * format, and not an error.
 */
#include "platform/core/DataView.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/String.h"

#include <cstdlib>
#include <gmock/gmock.h>

using namespace engine;

namespace {

// Reading stops at the first character that does not fit, as in 12.5kg. Too large a number is held
// at the limit for int, while unsigned wraps a negative one: 4294967296 - 1294967296 = 3000000000.
// Truth follows the text and not the number, so nan is true though it reads as 0.
TEST(String, ReadsAsNumberAndTruthValue) {
    const struct {
        const char* text;
        int integer;
        unsigned wrapped;
        double real;
        bool truth;
    } cases[] = {
        {"", 0, 0, 0, false},
        {"0", 0, 0, 0, false},
        {"false", 0, 0, 0, false},
        {" +12.5kg", 12, 12, 12.5, true},
        {"-1294967296", -1294967296, 3000000000U, -1294967296.0, true},
        {"3000000000", 2147483647, 3000000000U, 3e9, true},
        {"nan", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const String text(c.text);
        EXPECT_EQ(text.asInt(), c.integer);
        EXPECT_EQ(text.asUnsigned(), c.wrapped);
        EXPECT_EQ(text.asDouble(), c.real);
        EXPECT_EQ(text.asBool(), c.truth);
    }
}

TEST(Dictionary, KeepsTheOrderOfInsertionAtAnySize) {
    for (const int size : {5, 200}) {
        Dictionary dictionary;
        for (int key = size; key > 0; --key) {
            // A key known to be new may skip the search, before the index is built and after.
            if (key % 2 == 0) {
                dictionary.set(key, make<String>(std::to_string(key)));
            } else {
                dictionary.setNew(std::to_string(key), make<String>(std::to_string(key)));
            }
        }
        // Replacing a value keeps the key's place, so the entry set first is still at the front.
        // Number keys and their text are the same key: "3" removed is 3 not found.
        dictionary.set(size, make<String>("replaced"));
        dictionary.remove("3");
        EXPECT_EQ(DataView(dictionary.begin()->value).asString(), "replaced");
        EXPECT_EQ(std::prev(dictionary.end())->key, "1");
        EXPECT_EQ(dictionary.find(3), nullptr);
        EXPECT_EQ(DataView(dictionary.find(2)).asInt(), 2);
        EXPECT_EQ(DataView(dictionary.find(1)).asInt(), 1);
        EXPECT_EQ(dictionary.size(), static_cast<std::size_t>(size - 1));
    }
}

TEST(DataView, WhatIsAbsentOrOfTheWrongKindReadsAsEmpty) {
    const auto list = make<Array>();
    list->add(make<String>("7"));
    list->add(make<Array>());
    Dictionary root;
    root.set("List", list);
    const DataView view(&root);

    EXPECT_THAT(view["List"].asInts(), testing::ElementsAre(7, 0));
    EXPECT_EQ(view["List"].asInt(-1), -1);
    EXPECT_EQ(view["List"]["Key"].at(3).asString(), "");
    EXPECT_FALSE(view["List"].at(-1));
    EXPECT_FALSE(view["List"].at(2));
    // A dictionary counts as empty here even with an entry in it.
    EXPECT_TRUE(view.empty());
}

// A specifier whose argument is missing or of another type is copied and uses up nothing: in "%s
// %d %d" with 1, %s stays, the first %d takes the 1, and the second stays too.
TEST(FormatChecked, FillsWhatMatchesAndCopiesTheRest) {
    const std::pair<std::string, const char*> cases[] = {
        {formatChecked("%+d%% %.2f%% %%d/%d", 5, 1.5, 7), "+5% 1.50% %d/7"},
        {formatChecked("%2$s has %1$03lld", 4, "Mali"), "Mali has 004"},
        {formatChecked("[%-5s|%05.2s]", "ab", "xyz"), "[ab   |   xy]"},
        {formatChecked("%s %d %d", 1), "%s 1 %d"},
        {formatChecked("%n %p %*d %9999d %0$d %3$d %d", 1), "%n %p %*d %9999d %0$d %3$d 1"},
        {formatChecked("%d %f", 1.5), "%d 1.500000"},
        {formatChecked("100%"), "100%"},
    };
    for (const auto& [got, wanted] : cases) {
        EXPECT_EQ(got, wanted);
    }
}

TEST(Random, FollowsThePosixSequence) {
    // Both generators get the same seed, so the C library's own sequence serves as the expected
    // values.
    srand48(1234567);
    Random::seed(1234567);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Random::next(), lrand48());
    }
    EXPECT_EQ(Random::below(0), 0);
}

} // namespace
