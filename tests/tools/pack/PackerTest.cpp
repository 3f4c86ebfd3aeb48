/*
 * Tests the packer's own rules with simple file jobs, then the text and sound steps. The recurring
 * pattern is to pack, change something and pack again, then to look at the list of jobs that ran,
 * the mistakes and the files left in the content folder.
 */
#include "tests/support/FolderContents.h"
#include "tests/tools/pack/PackFixture.h"

#include <fmt/format.h>

namespace pack {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PackerThreadTest = test::PackFixture;
using PackerFileTest = test::PackFixture;
using TextStepTest = test::PackFixture;
using SoundStepTest = test::PackFixture;

TEST_F(PackerThreadTest, RebuildsOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    m_threads = 3;
    for (const char* name : {"a", "b", "deep/c"}) {
        put(std::string("files/") + name, name);
    }
    // A file that the packer did not make must survive its clean-up.
    writeFile(content("foreign"), "not ours");
    EXPECT_EQ(packStep("files").jobsRun.size(), 3u);
    EXPECT_EQ(readFile(content("deep/c")), "deep/c");

    // Writing the same text again must not cause work, so a newer file time alone does not count
    // as a change.
    put("files/a", "a");
    EXPECT_THAT(packStep("files").jobsRun, IsEmpty());

    put("files/a", "changed");
    std::filesystem::remove(content("b"));
    std::filesystem::remove(source("files/deep/c"));
    // a runs because its source changed and b because its output is gone. The source of c has been
    // removed, so it has no job and its output is deleted.
    EXPECT_THAT(packStep("files").jobsRun, ElementsAre("files/a", "files/b"));
    EXPECT_EQ(readFile(content("a")), "changed");
    EXPECT_FALSE(exists(content("deep/c")));
    EXPECT_TRUE(exists(content("foreign")));

    // Copies depend on the program's stamp, so a new one repeats both remaining jobs.
    EXPECT_EQ(packStep("files", "relinked").jobsRun.size(), 2u);
}

TEST_F(PackerThreadTest, AMistakeIsReportedOnEveryRunAndStopsNoOtherJob) {
    m_threads = 3;
    const auto writing = [](const std::string& job, const std::string& file) {
        // The file name is captured by value, since the job runs after this function has returned.
        return Job{.name = job, .run = [file](Output& output) { output.write(file, "x"); }};
    };
    // `in/../../out` resolves to a place beside the content folder, and `same` and `./same` are
    // one file. Both paths have to be resolved before they are judged.
    const Step step{"step", [&](Plan& plan) {
                        plan.add(writing("good", "good"));
                        plan.add(writing("escapes", "in/../../out"));
                        plan.add(writing("one", "same"));
                        plan.add(writing("two", "./same"));
                    }};
    // The second run shows that a failed job is not taken for done. The order of messages is fixed
    // in spite of the three threads.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(packSteps({step}).mistakes,
                    ElementsAre(HasSubstr("outside the content folder"), HasSubstr("both step/one and step/two")));
    }
    EXPECT_TRUE(exists(content("good")));
    EXPECT_FALSE(exists(content("../out")));

    const Step broken{"step", [](Plan&) { throw Mistake("list.txt", 7, "bad"); }};
    EXPECT_THAT(packSteps({broken}).mistakes, testing::Contains("list.txt:7: error: bad"));
    // A step that fails while planning names no jobs, but its earlier output must not be removed
    // as no longer made.
    EXPECT_TRUE(exists(content("good")));
}

TEST_F(PackerFileTest, AFileThatCannotBeWrittenLeavesNoDraft) {
    // A folder with content cannot be replaced by a file, which makes the write fail at its end.
    writeFile(content("taken/inside"), "a folder stands where the file should");
    EXPECT_THROW(writeFile(content("taken"), "x"), Mistake);
    EXPECT_EQ(test::contentsOf(content("")),
              (test::FolderContents{{"taken/inside", "a folder stands where the file should"}}));
}

TEST_F(TextStepTest, JoinsTheFeaturesAndRefusesASecondTextForAKey) {
    // In the source, backslash n stands for a line break and backslash s for a space, which would
    // be lost to the eye at the end of a line.
    put("texts/shop.txt", "# comment\nZBUY   Buy <%d> & go\\n\\s\n");
    put("texts/deep/city.txt", "ZCITY\tเมือง\n");
    put("texts/locale/en.txt", R"(tip Say "hi"\nnow)");
    ASSERT_THAT(packStep("texts").mistakes, IsEmpty());
    // Entries are sorted by key, not by file: deep/city.txt precedes shop.txt as a path, but ZBUY
    // comes first.
    EXPECT_THAT(readFile(content("lang/th/LocalString.plist")),
                HasSubstr("<dict>\n<key>ZBUY</key><string>Buy &lt;%d&gt; &amp; go\n </string>\n"
                          "<key>ZCITY</key><string>เมือง</string>\n</dict>"));
    EXPECT_EQ(readFile(content("lang/en.lproj/Localizable.strings")), "\"tip\" = \"Say \\\"hi\\\"\\nnow\";\n");

    put("texts/zoo.txt", "\nZBUY again\n");
    EXPECT_THAT(packStep("texts").mistakes,
                ElementsAre(testing::ContainsRegex("zoo.txt:2: error: the key ZBUY is already at .*shop.txt:2")));
}

TEST_F(SoundStepTest, MakesAnMp3AsLongAsItsNotesAndNamesTheLineOfABadOne) {
    // The bar lasts 1 + 0.5 + 0.5 = 2 beats and is played four times. Eight beats at 120 a minute
    // take 4 seconds, the length checked below.
    put("sounds/a.txt", "music tune.mp3 120\npluck 0.5 C4 | Bb4+D5:0.5 -:0.5 x4\n");
    ASSERT_THAT(packStep("sounds").mistakes, IsEmpty());
    const std::string mp3 = readFile(content("music/tune.mp3"));
    // An MP3 frame begins with a byte of all ones.
    EXPECT_EQ(mp3[0], '\xFF');
    constexpr double kBytesPerSecond = 6000;
    EXPECT_NEAR(mp3.size() / kBytesPerSecond, 4, 0.2);
    EXPECT_THAT(packStep("sounds", "relinked").jobsRun, IsEmpty());

    // In turn: an unknown note, a length of zero, an unknown instrument, a word in place of a
    // number and a note far too long.
    for (const char* voice : {"pluck 0.5 H4", "pluck 0.5 C4:0", "kazoo 0.5 C4", "pluck loud C4", "pad 1 C4:9999"}) {
        put("sounds/a.txt", fmt::format("effect a.mp3 120\n{}\n", voice));
        EXPECT_THAT(packStep("sounds").mistakes, ElementsAre(HasSubstr("a.txt:2: error"))) << voice;
    }
}

} // namespace
} // namespace pack
