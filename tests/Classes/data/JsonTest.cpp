/*
 * Checks how JSON, property lists and C++ values become trees of dictionaries, arrays and typed
 * text leaves, and how those trees are written back as JSON. The type stored beside a leaf's text
 * decides how it is written, so the tests look at both. Most expectations go through two helpers,
 * one that reads a leaf as a pair of text and type and one that writes a tree without whitespace.
 */
#include "Classes/data/Json.h"
#include "Classes/data/Params.h"
#include "Classes/data/Plist.h"
#include "Classes/data/ZString.h"
#include "platform/core/DataView.h"
#include "platform/files/FileSystem.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cctype>

namespace zolta {
namespace {

using engine::DataView;
using engine::Dictionary;
using engine::make;
using Type = ZString::ValueType;
using Leaf = std::pair<std::string, Type>;

// A null object takes the same path as one of another class, since dynamic_cast gives null for
// both.
Leaf leaf(DataView view) {
    const auto* string = dynamic_cast<const ZString*>(view.object());
    return string ? Leaf(string->getText(), string->getValueType()) : Leaf("not a ZString", Type::String);
}

// Whitespace inside strings goes too, which is why "x < y" in the property list test is expected
// as "x<y".
std::string compactJson(const Dictionary* dictionary) {
    std::string text = dictionaryToJSON(dictionary);
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

TEST(ZString, CreatorsGiveTextAndType) {
    EXPECT_EQ(leaf(ZString::createWithInteger(-5)), Leaf("-5", Type::Integer));
    // The text is the signed 32-bit reading, 3000000000 - 4294967296 = -1294967296. The type is
    // what lets the writer print 3000000000 again.
    EXPECT_EQ(leaf(ZString::createWithUInteger(3000000000U)), Leaf("-1294967296", Type::UInteger));
    EXPECT_EQ(leaf(ZString::createWithDouble(2.5)), Leaf("2.500000", Type::Double));
    EXPECT_EQ(leaf(ZString::createWithBoolean(false)), Leaf("false", Type::Boolean));
    // The text stops at the first zero byte, even though the given length goes past it.
    EXPECT_EQ(leaf(ZString::createWithData("a\0b", 3)), Leaf("a", Type::String));
    EXPECT_EQ(ZString::createWithData(nullptr, 3), nullptr);
    EXPECT_EQ(ZString::createWithFormat("%s-%02d", "a", 7)->getText(), "a-07");
    // Formatted text is cut at 32767 bytes without failing.
    EXPECT_EQ(ZString::createWithFormat("%s", std::string(40000, 'x'))->getText().size(), 32767U);
}

TEST(Json, LeavesAreClassifiedByRange) {
    // Whole numbers that fit a signed 32-bit int are Integer, and 3000000000, which fits only
    // unsigned, is UInteger. Numbers outside both ranges become Float and lose digits: 4294967297
    // rounds to 4294967296. A decimal point is enough for Float, as in 2.0. The last case joins a
    // surrogate pair into one character.
    const std::pair<std::string, Leaf> cases[] = {
        {"-2147483648", {"-2147483648", Type::Integer}},
        {"2147483647", {"2147483647", Type::Integer}},
        {"3000000000", {"-1294967296", Type::UInteger}},
        {"4294967297", {"4294967296.000000", Type::Float}},
        {"-2147483649", {"-2147483648.000000", Type::Float}},
        {"2.0", {"2.000000", Type::Float}},
        {"0.1", {"0.100000", Type::Float}},
        {"1e20", {"100000002004087734272.000000", Type::Float}},
        {"true", {"true", Type::Boolean}},
        {R"("7")", {"7", Type::String}},
        {R"("\u0e01\ud83d\ude00")", {"ก😀", Type::String}},
    };
    for (const auto& [json, expected] : cases) {
        // The value is wrapped in an object because this function refuses a bare value as the
        // root.
        Dictionary* tree = dictionaryFromJSON("{\"v\":" + json + "}");
        EXPECT_EQ(leaf(DataView(tree)["v"]), expected) << json;
    }
}

TEST(Json, ATreeGoesBackAsItCameExceptForNulls) {
    Dictionary* tree =
        dictionaryFromJSON(R"({"z":{},"a":null,"b":[1,null,"x",[],{"c":false}],"u":3000000000,"r":0.5})");
    // Nulls vanish from objects and arrays alike, so later array elements move up: "x" goes from
    // index 2 to 1. Keys come out sorted, not in input order.
    EXPECT_EQ(compactJson(tree), R"({"b":[1,"x",[],{"c":false}],"r":0.5,"u":3000000000,"z":{}})");
    EXPECT_EQ(tree->begin()->key, "b");
    EXPECT_TRUE(dictionaryToJSON(tree).ends_with("}\n"));
    EXPECT_EQ(DataView(arrayFromJSON("[4,null,5]")).asInts(), (std::vector{4, 5}));
}

TEST(Json, OnlyTypedLeavesAreWritten) {
    const auto dictionary = make<Dictionary>();
    EXPECT_EQ(dictionaryToJSON(nullptr), "");
    // An empty dictionary gives no text, while one whose entries are all unwritable gives "{}".
    EXPECT_EQ(dictionaryToJSON(dictionary), "");
    dictionary->set("plain", make<engine::String>("lost"));
    EXPECT_EQ(compactJson(dictionary), "{}");

    const auto list = make<engine::Array>();
    list->add(make<engine::String>("lost"));
    // A type value with no writing rule of its own falls back to a quoted string.
    list->add(make<ZString>("x", static_cast<Type>(9)));
    dictionary->set(7, list);
    EXPECT_EQ(compactJson(dictionary), R"({"7":["x"]})");
}

TEST(Json, BadTextGivesNull) {
    const std::string whole = R"({"a":[1,{"b":"\u00e9"}],"c":-1.5e3})";
    // Each proper prefix, the empty one included, has to be refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // The copy is exactly as long as the prefix, so a parser that reads past its end finds
        // neither a terminator nor the rest of the text.
        const std::vector<char> cut(whole.data(), whole.data() + length);
        EXPECT_FALSE(dictionaryFromJSON({cut.data(), cut.size()})) << length;
    }
    for (const char* text : {"[1,2]", "7", "null", R"("a")", R"({"a":1,})", "{a:1}"}) {
        EXPECT_FALSE(dictionaryFromJSON(text)) << text;
    }
    EXPECT_FALSE(arrayFromJSON("{}"));
    // Nesting this deep must give null and not exhaust the stack, for an array root as well as
    // inside an object.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(arrayFromJSON(deep));
    EXPECT_FALSE(dictionaryFromJSON("{\"a\":" + deep + "}"));
}

TEST(Json, FilesAreReadWhole) {
    const test::TempDir folder;
    const std::string path = folder.path() / "a.json";
    EXPECT_FALSE(dictionaryFromJSONFile(path));
    EXPECT_EQ(ZString::createWithContentsOfFile(path), nullptr);
    engine::writeFileAtomically(path, R"({"a":1})");
    EXPECT_EQ(compactJson(dictionaryFromJSONFile(path)), R"({"a":1})");
    EXPECT_EQ(ZString::createWithContentsOfFile(path)->getText(), R"({"a":1})");
}

TEST(Plist, BuildsATypedTree) {
    Dictionary* tree = dictionaryFromPlist(R"(<plist><dict>
        <key>n</key><integer>5</integer> <key>f</key><true/> <key>r</key><real>1.5</real>
        <key></key><dict></dict>
        <key>a&amp;b</key><string>x &lt; y</string>
        <key>list</key><array><string>a</string><dict><key>x</key><false/></dict></array>
    </dict></plist>)");
    // Integers and booleans keep their types, but a real is written as the quoted text "1.5". The
    // entry with the empty key is dropped.
    EXPECT_EQ(compactJson(tree), R"({"a&b":"x<y","f":true,"list":["a",{"x":false}],"n":5,"r":"1.5"})");
}

TEST(Plist, OtherRootsAreEmptyAndBrokenXmlIsNull) {
    // Well-formed XML whose root is no dict gives an empty dictionary, and the key after the array
    // is ignored. Null is kept for text that does not parse.
    EXPECT_TRUE(dictionaryFromPlist("<plist><array><string>a</string></array><key>k</key><true/></plist>")->empty());
    EXPECT_FALSE(dictionaryFromPlist("<plist><dict><key>a</key>"));
    EXPECT_FALSE(dictionaryFromPlist(""));
}

TEST(Params, EveryValueReachesTheText) {
    enum class Race { Elf = 2 };
    const std::string name = "Ann";
    const std::vector<int> cards{4, 5};
    Params params{{"ID", 3}, {"Name", name}, {"Cards", cards}, {"None", std::vector<int>()}, {"Text", "1"}};
    // An enum is stored as its number, here 2, and set can be chained.
    params.set("Filter", Params{{"Race", Race::Elf}}).set("On", true).set("Count", cards.size()).set("Rate", 0.5);
    params.set("Rows", std::vector{Params{{"Tags", std::vector<std::string>{"a"}}}}).set("Big", 3000000000LL);
    EXPECT_EQ(compactJson(params),
              R"({"Big":3000000000,"Cards":[4,5],"Count":2,"Filter":{"Race":2},"ID":3,)"
              R"("Name":"Ann","None":[],"On":true,"Rate":0.5,"Rows":[{"Tags":["a"]}],"Text":"1"})");
}

TEST(Params, ACopyIsIndependent) {
    const Params first{{"A", "x"}};
    // The copy must not share its tree with the first, or "B" would appear in both.
    Params second = first;
    second.set("B", 0);
    EXPECT_EQ(compactJson(first), R"({"A":"x"})");
    EXPECT_EQ(compactJson(second), R"({"A":"x","B":0})");
}

} // namespace
} // namespace zolta
