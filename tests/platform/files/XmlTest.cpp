/*
 * Checks the streaming XML parser and the plist reader on texts that the tests write themselves. A
 * delegate turns the parser's events into one string, which is compared whole, so order and
 * nesting are checked together. The plist tests put a file under a temporary root and read it by
 * its bare name. In both parts malformed input is an ordinary result, false or null with a
 * message, and not an exception.
 */
#include "platform/core/DataView.h"
#include "platform/files/Plist.h"
#include "platform/files/SaxParser.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"

#include <gmock/gmock.h>
#include <thread>

namespace engine {
namespace {

// The string without a key has to be dropped, which leaves three entries in the dictionary.
constexpr std::string_view kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//x//EN" "http://127.0.0.1:1/plist.dtd">
<plist version="1.0"><dict>
  <key>a &amp; b</key><string>x ไทย &lt;<![CDATA[&>]]> </string>
  <key>list</key><array><integer>7</integer><true/><dict><key>off</key><false/></dict><string/></array>
  <string>no key</string>
  <key>last</key><real>1.5</real>
</dict></plist>)";

struct Recorder : SaxDelegate {
    void startElement(std::string_view name, SaxAttributes attributes) override {
        if (name == "throw") {
            throw std::range_error("thrown");
        }
        seen += fmt::format("<{} {}>", name, findAttribute(attributes, "v").value_or("-"));
    }
    void endElement(std::string_view) override { seen += "</>"; }
    void textHandler(std::string_view text) override { seen += text; }

    std::string seen;
};

TEST(SaxParser, DecodesAttributesAndPassesExceptionsOn) {
    Recorder recorder;
    SaxParser parser(recorder);
    EXPECT_THROW(parser.parse("<a><throw/><b/></a>"), std::range_error);
    EXPECT_EQ(std::exchange(recorder.seen, {}), "<a ->");
    EXPECT_FALSE(parser.parse("<a>\n\n</b>"));
    EXPECT_EQ(parser.getLine(), 3);

    recorder.seen.clear();
    EXPECT_TRUE(parser.parse(R"(<a u="1" v="x &amp; &#65;">t<b/></a>)")) << parser.getError();
    EXPECT_EQ(recorder.seen, "<a x & A>t<b -></></>");
}

TEST(SaxParser, NeverExpandsOrFetchesAnEntity) {
    const test::TempRoots roots;
    const std::string secret = roots.add("secret", "stolen");
    const std::string dtd = roots.add("dtd", R"(<!ENTITY e "stolen">)");
    // The four forms are an external entity, an external DTD, a DTD pulled in by a parameter
    // entity, and a plain internal entity; even the last is refused.
    for (const std::string& doctype :
         {fmt::format(R"([<!ENTITY e SYSTEM "file://{}">])", secret), fmt::format(R"(SYSTEM "file://{}")", dtd),
          fmt::format(R"([<!ENTITY % p SYSTEM "file://{}"> %p;])", dtd), std::string(R"([<!ENTITY e "stolen">])")}) {
        Recorder recorder;
        EXPECT_FALSE(SaxParser(recorder).parse(fmt::format("<!DOCTYPE a {}><a>&e;</a>", doctype))) << doctype;
        EXPECT_THAT(recorder.seen, testing::Not(testing::HasSubstr("stolen")));
    }
}

TEST(PlistThread, ReadsATreeOfPlainStrings) {
    const test::TempRoots roots;
    roots.add("a.plist", kPlist);
    const auto check = [] {
        const Ref<Dictionary> plist = readPlist("a.plist");
        ASSERT_TRUE(plist);
        const DataView view(plist);
        EXPECT_EQ(plist->size(), 3U);
        EXPECT_EQ(view["a & b"].asString(), "x ไทย <&> ");
        // Numbers are read leniently: true counts as 1, while a dictionary and an empty string
        // count as 0.
        EXPECT_EQ(view["list"].asInts(), (std::vector{7, 1, 0, 0}));
        EXPECT_EQ(view["list"].at(2)["off"].asString(), "0");
        EXPECT_EQ(view["last"].asFloat(), 1.5F);
    };
    // The thread joins when it goes out of scope, which is before roots, declared earlier, is
    // destroyed.
    const std::jthread other(check);
    check();
}

TEST(Plist, ABadFileGivesNullAndOneLineThatNamesIt) {
    const test::TempRoots roots;
    std::string deep;
    // Nesting this deep would exhaust the stack of a reader that recursed for each level.
    for (int i = 0; i < 100'000; ++i) {
        deep += "<dict><key>k</key>";
    }
    std::vector<std::string> contents{"<plist><array/></plist>", "<plist/>", "<dict>\xff\xfe</dict>", deep,
                                      "<?xml version='1.0' encoding='EUC-JP'?><dict>\xff\xff\xff\xff</dict>"};
    for (std::size_t length = 0; length < kPlist.size(); length += 7) {
        contents.emplace_back(kPlist.substr(0, length));
    }
    const auto expectRefused = [](std::string_view content) {
        const test::LogCapture log;
        EXPECT_FALSE(readPlist("bad.plist")) << content.substr(0, 400);
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("bad.plist")));
    };
    // No bad.plist exists yet, so this covers the absent file; the argument only labels a failure.
    expectRefused("missing");
    for (const std::string& content : contents) {
        roots.add("bad.plist", content);
        expectRefused(content);
    }
}

} // namespace
} // namespace engine
