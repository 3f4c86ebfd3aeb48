/*
 * Extracts small archives into a temporary folder and compares the files found there with the
 * expected names and contents. The archives sit in a second temporary folder so that they do not
 * show up in that comparison. Captured log lines and progress calls cover what the disk cannot
 * show.
 */
#include "Classes/data/UnzipFile.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/ZipWriter.h"

#include <gmock/gmock.h>

namespace zolta {
namespace {

using test::FolderContents;

class UnzipFileTest : public testing::Test {
protected:
    // The path is the same for each call, so a second archive replaces the first.
    std::string store(const std::string& archive) const {
        std::string path = m_archives.path() / "archive.zip";
        EXPECT_TRUE(engine::writeFileAtomically(path, archive));
        return path;
    }

    FolderContents written() const { return test::contentsOf(m_folder.path()); }

    test::TempDir m_archives;
    test::TempDir m_folder;
    // This uses m_folder, so it must stay declared after it: members are initialised in that
    // order. The subfolders x and out are left for unzipFile to create.
    const std::string m_destination = m_folder.path() / "x/out/";
    test::LogCapture m_log;
};

TEST_F(UnzipFileTest, SelectsFromAnArchiveOfAnotherWriterByPrefixSkipListAndKeepList) {
    const std::string archive = test::sourceDir() / "tests/Classes/data/deflated.zip";
    // The keep entry "B.png" lets a/b.png through despite "png" in the skip list, and its case
    // does not matter.
    unzipFile(archive, "res/", m_destination, {"png"}, {"B.png"}, {}, true);

    EXPECT_EQ(written(), (FolderContents{{"x/out/a/b.png", std::string(100000, 'b')}, {"x/out/t.pvr.ccz", "t"}}));
    EXPECT_TRUE(std::filesystem::is_directory(m_destination + "empty"));
    EXPECT_THAT(m_log.lines(), testing::UnorderedElementsAre("unzip to:" + m_destination + "a/b.png",
                                                             "unzip to:" + m_destination + "t.png"));
}

TEST_F(UnzipFileTest, WritesNothingOutsideItsFolder) {
    const std::string archive =
        test::makeZip({{"p../up", "1"}, {"p..\\up", "2"}, {"pa/../../up", "3"}, {"p/rooted", "4"}, {"pa\\..b", "5"}});
    unzipFile(store(archive), "p", m_destination);
    EXPECT_EQ(written(), (FolderContents{{"x/out/rooted", "4"}, {"x/out/a/..b", "5"}}));
}

TEST_F(UnzipFileTest, ADamagedEntryLeavesTheOldFileAndTheOthersGoOn) {
    unzipFile(store(test::makeZip({{"short", "old"}, {"flipped", "old"}})), "", m_destination);
    // The third value is a claimed size that does not match the data: far too big for "short", and
    // 5 for the empty "nothing".
    std::string archive = test::makeZip(
        {{"short", "new", 0xFFFFFFF0}, {"nothing", "", 5}, {"flipped", "GOOD"}, {"empty", ""}, {"fine", "new"}});
    // Swapping four bytes for four others keeps the sizes right, so only the checksum can reveal
    // the damage.
    archive.replace(archive.find("GOOD"), 4, "EVIL");
    unzipFile(store(archive), "", m_destination);

    EXPECT_EQ(
        written(),
        (FolderContents{{"x/out/short", "old"}, {"x/out/flipped", "old"}, {"x/out/empty", ""}, {"x/out/fine", "new"}}));
    // The two are "short" and "nothing", and "flipped" fails for another reason.
    EXPECT_EQ(m_log.count("the file size is wrong"), 2);
}

TEST_F(UnzipFileTest, ReportsProgressAboutAHundredTimesAndNotAtAllWithoutAnArchive) {
    std::vector<float> reports;
    const auto record = [&](float progress) { reports.push_back(progress); };
    unzipFile(store("not an archive"), "", m_destination, {}, {}, record);
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));

    unzipFile(store(test::makeZip(std::vector<test::ZipEntry>(200, {"same", ""}))), "", m_destination, {}, {}, record);
    // 200 entries give 101 reports from 0 to 1, one for each two entries plus one, so index 50
    // holds 0.5.
    ASSERT_EQ(reports.size(), 101U);
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports[50], 0.5f);
    EXPECT_EQ(reports.back(), 1);
}

} // namespace
} // namespace zolta
