/*
 * Compiles small layouts against a set of shared templates and reads the bytes back with the
 * engine's parser. Shorthand is checked by compiling a plain equivalent too and comparing
 * descriptions of the two trees, so the tests don't depend on the byte format. Faulty layouts must
 * throw a Mistake that names the place and the cause.
 */
#include "tools/pack/layout/LayoutCompiler.h"
#include "platform/files/FileSystem.h"
#include "platform/layout/LayoutFile.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pack {
namespace {

// Line positions count here: a test expects the <nine> of `dialog` at shared.xml:5. The template
// `loop` contains itself, which is a mistake only once a layout uses it.
constexpr std::string_view kShared = R"(<templates>
  <define gold="#fd0" accent="$gold"/>
  <template name="h1"><label font-size="16" color="$accent"/></template>
  <template name="dialog" title="?" close="onClose:" width="100%-20">
    <nine size="$width,$width/2">
      <h1 text="$title"/>
      <slot/>
      <slot name="foot"><particles/></slot>
      <button if="$close" on="$close"/>
    </nine>
  </template>
  <template name="alert"><dialog title="Alert" close=""/></template>
  <template name="loop"><loop/></template>
</templates>)";

engine::LayoutNode compile(std::string_view body) {
    Templates templates;
    // Templates are set up anew for each call, so what one body defines cannot reach the next.
    templates.addShared(parseElements(kShared, "shared.xml"));
    const std::string bytes = compileLayout(fmt::format("<layout>{}</layout>", body), "A.xml", templates);
    return engine::parseLayoutFile(engine::asBytes(bytes)).value();
}

// Puts a whole tree into one string, with children in brackets. Properties appear in stored order,
// so two layouts are equal only if that order agrees too, and a failure prints both trees
// readably.
std::string describe(const engine::LayoutNode& node) {
    std::string text = fmt::format("{} '{}'", node.className, node.memberName);
    for (const auto& property : node.properties) {
        text += fmt::format(" {}={}{}", getPropertyName(property.id), property.text, fmt::join(property.numbers, ","));
    }
    for (const auto& child : node.children) {
        text += fmt::format(" [{}]", describe(child));
    }
    return text;
}

TEST(LayoutCompiler, ShorthandMeansTheSameAsWhatItStandsFor) {
    // Some cases worked out: the default width 100%-20 halves to 50%-10. The repeat from 1 in two
    // columns gives i = 1, 2, 3 with columns 0, 1, 0 and rows 0, 0, 1, hence the third node at
    // 0,-5. In the nested repeat, `unless` keeps only index 0 and so only the item a. An empty
    // `close` removes the button, and an empty font-size removes the value that the template set.
    // Content given for the slot `foot` replaces its particles.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<h1 name="a" color="#123456"/>)", R"(<label name="a" font-size="16" color="#123456"/>)"},
        {R"(<h1 font-size=""><node/></h1>)", R"(<label color="#ffdd00"><node/></label>)"},
        {R"(<dialog title="T" tag="3"><menu slot="foot"/><layer/></dialog>)",
         R"(<nine tag="3" size="100%-20,50%-10"><h1 text="T"/><layer/><menu/><button on="onClose"/></nine>)"},
        {R"(<alert width="40"/>)", R"(<nine size="40,20"><h1 text="Alert"/><particles/></nine>)"},
        {R"(<alert width="40"><repeat slot="foot" count="2"><menu/></repeat><layer/></alert>)",
         R"(<nine size="40,20"><h1 text="Alert"/><layer/><menu/><menu/></nine>)"},
        {R"(<template name="h1"><node/></template><define gold="7"/><h1 tag="$gold"/>)", R"(<node tag="7"/>)"},
        {R"(<repeat count="3" from="1" columns="2"><node name="n[${i*2}]" at="$col*10,5-$row*10"/></repeat>)",
         R"(<node name="n[2]" at="0,5"/><node name="n[4]" at="10,5"/><node name="n[6]" at="0,-5"/>)"},
        {R"(<repeat in="a | b" as="j"><repeat count="1"><label unless="$j" text="${item}x$i$$"/></repeat></repeat>)",
         R"(<label text="ax0$$"/>)"},
        {R"(<sprite pin="tr" at="-6,-(1+2)*2"/>)", R"(<sprite anchor="1,1" at="100%-6"/>)"},
        {R"(<sprite/><layer/>)", R"(<sprite anchor="c" at="50%,50%"/><layer size="100%,100%"/>)"},
        {R"(<label pin="l" stroke="#000"/>)", R"(<label anchor="l" align="l" at="0,50%" stroke="#000000ff 1"/>)"},
        {R"(<color color="#01020380"/><nine insets="1,2"/>)",
         R"(<color color="#010203" opacity="128"/><nine insets="1,2,1,2"/>)"},
    };
    for (const auto& [shorthand, plain] : cases) {
        EXPECT_EQ(describe(compile(shorthand)), describe(compile(plain))) << shorthand;
    }
}

TEST(LayoutCompiler, ReportsAMistakeWhereItWasWritten) {
    // The body follows <layout> directly, so each leading line break moves the mistake down by
    // one. A misspelt attribute is reported where the layout uses the template, though under the
    // name <label> that `h1` expands to. A bad width is reported in shared.xml, where the
    // expression using it stands, with the value already filled in.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n<sprit/>", "A.xml:2: error: <sprit> is neither"},
        {"\n\n<h1 colour='#fff'/>", "A.xml:3: error: <label> has no attribute \"colour\""},
        {"\n<node>", "A.xml:2: error: Opening and ending tag mismatch"},
        {"<label>Hello</label>", "A.xml:1: error: stray text"},
        {"<dialog/>", "A.xml:1: error: <dialog> needs \"title\""},
        {"<alert>\n<node slot='head'/></alert>", "A.xml:2: error: there is no slot \"head\""},
        {"<alert width='wide'/>", "shared.xml:5: error: size=\"wide,wide/2\""},
        {"<loop/>", "uses itself"},
        {"<slot/>", "belongs in a template"},
        {"<define a='1'/>\n<define a='2'/>", "A.xml:2: error: $a is defined already, at A.xml:1"},
        {"<node tag='$i'/>", "unknown variable \"$i\""},
        {"<node name='${1+'/>", "not closed"},
        {"<node at='1/0'/>", "expected numbers"},
        {"<node at='50%*50%'/>", "expected numbers"},
        {"<node at='10 20'/>", "expected numbers"},
        {"<node scale='50%'/>", "expected no percentage"},
        {"<node pin='top'/>", "expected one of"},
        {"<label color='red'/>", "expected a colour"},
        {"<repeat count='1e6'/>", "<repeat> takes"},
    };
    for (const auto& entry : cases) {
        // compile is wrapped in a lambda because the matcher has to make the call itself to catch
        // what it throws.
        EXPECT_THAT([&] { compile(entry.first); },
                    testing::ThrowsMessage<Mistake>(testing::HasSubstr(std::string(entry.second))))
            << entry.first;
    }
}

} // namespace
} // namespace pack
