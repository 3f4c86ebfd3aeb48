/*
 * Checks file lookup, the stored user defaults, the settings file, geometry read from text, and
 * binary reading. The tests work in temporary folders, and much of what they check is failure:
 * missing or damaged files, writes that cannot succeed, and counts that do not fit. The shared
 * store defers its writes to the end of a frame, so those tests step the scheduler, or pause the
 * director, to decide when a write is due.
 */
#include "platform/files/ByteReader.h"
#include "platform/files/ByteWriter.h"
#include "platform/files/Configuration.h"
#include "platform/files/FileUtils.h"
#include "platform/files/TextValues.h"
#include "platform/files/UserDefaults.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <thread>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(FileUtils, SearchesThePackageThenAddedFoldersAndCachesOnlyWhatItFound) {
    const test::TempRoots roots;
    FileUtils& files = FileUtils::getInstance();
    const std::string extra = FileUtils::getWritablePath() + "resource";
    files.addSearchPath(extra);

    // What is not found comes back as it was asked for. This miss must not be remembered, or the
    // file added next would stay unseen.
    EXPECT_EQ(files.fullPathForFilename("a.txt"), "a.txt");
    ASSERT_TRUE(writeFileAtomically(extra + "/a.txt", "added"));
    EXPECT_EQ(files.readText("a.txt"), "added");
    roots.add("a.txt", "packaged");
    // The package is searched first, but the path found earlier is cached, so the new file wins
    // only after the purge.
    EXPECT_EQ(files.readText("a.txt"), "added");
    files.purgeCachedEntries();
    EXPECT_EQ(files.readText("a.txt"), "packaged");
    EXPECT_EQ(files.readText("assets/a.txt"), "packaged");
}

TEST(FileUtils, TellsAnEmptyFileFromWhatIsNoFile) {
    const test::TempRoots roots;
    FileUtils& files = FileUtils::getInstance();
    roots.add("ui/empty");
    EXPECT_EQ(files.readBytes("ui/empty"), Bytes());
    // The last name has a zero byte in it. Cut there, it would name the existing ui/empty, so it
    // must be refused as a whole.
    for (const std::string& name : {"missing"s, "ui"s, ""s, "/"s, "ui/empty\0.png"s}) {
        EXPECT_FALSE(files.readBytes(name)) << name;
        EXPECT_FALSE(files.isFileExist(name)) << name;
    }
    EXPECT_EQ(FileUtils::fullPathFromRelativeFile("b.png", "/ui/a.plist"), "/ui/b.png");
    EXPECT_EQ(FileUtils::fullPathFromRelativeFile("b.png", "a.plist"), "b.png");
}

TEST(FileUtilsThread, ResolvesWhileTheCacheIsPurged) {
    const test::TempRoots roots;
    const std::string path = roots.add("a.txt");
    const auto resolve = [&] {
        for (int i = 0; i < 500; ++i) {
            EXPECT_EQ(FileUtils::getInstance().fullPathForFilename("a.txt"), path);
            FileUtils::getInstance().purgeCachedEntries();
        }
    };
    // Declared after what it uses, so it is joined before path and resolve go away.
    const std::jthread other(resolve);
    resolve();
}

TEST(UserDefaults, KeepsAnyBytesAcrossRunsOnceFlushed) {
    const test::TempRoots roots;
    // Holds the characters a line of key=value text would trip over, a zero byte, and a byte that
    // is not valid UTF-8. It serves as key and as value.
    const std::string odd = "a=b\n%41\0ไทย\xff%"s;
    UserDefaults::getInstance().setString(odd, odd);
    UserDefaults::getInstance().setString("empty", "");
    EXPECT_TRUE(UserDefaults::getInstance().flushNow());
    // No flush is asked for after this, so purging the instance drops it.
    UserDefaults::getInstance().setString("unflushed", "1");
    UserDefaults::purgeInstance();

    EXPECT_EQ(UserDefaults::getInstance().getString(odd), odd);
    EXPECT_EQ(UserDefaults::getInstance().getString("empty", "fallback"), "");
    EXPECT_EQ(UserDefaults::getInstance().getString("unflushed", "fallback"), "fallback");
}

TEST(UserDefaults, TheSharedStoreWritesAtTheEndOfTheFrameOrAtOnceWhenItMust) {
    const test::TempRoots roots;
    UserDefaults::purgeInstance();
    const std::string path = FileUtils::getWritablePath().append("user-defaults.txt");
    // Opens a second store on the same path, so it sees what is in the file and not what the
    // shared store holds in memory.
    const auto written = [&] { return UserDefaults(path).getString("music", "none"); };
    for (const char* value : {"1", "2", "3"}) {
        UserDefaults::getInstance().setString("music", value);
        EXPECT_TRUE(UserDefaults::getInstance().flush());
    }
    EXPECT_EQ(written(), "none");
    scheduler().tick(0);
    EXPECT_EQ(written(), "3");
    std::filesystem::remove(path);
    // Nothing is pending after the write above, so this frame must not bring the file back.
    scheduler().tick(0);
    EXPECT_EQ(written(), "none") << "written again without being asked";

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"going to the background", [] { UserDefaults::flushInstance(); }},
        {"the end of the process", [] { UserDefaults::purgeInstance(); }},
    };
    for (const auto& [way, now] : ways) {
        UserDefaults::getInstance().setString("music", way);
        UserDefaults::getInstance().flush();
        now();
        EXPECT_EQ(written(), way);
    }

    // A flush asked for in the background waits for no frame: the process may end there.
    director().pause();
    UserDefaults::getInstance().setString("music", "paused");
    EXPECT_TRUE(UserDefaults::getInstance().flush());
    director().resume();
    EXPECT_EQ(written(), "paused");
}

TEST(UserDefaults, TheSharedStoreWritesWhatAWriteFailedToWriteOnGoingToTheBackgroundOrQuitting) {
    const test::TempRoots roots;
    UserDefaults::purgeInstance();
    const std::string path = FileUtils::getWritablePath().append("user-defaults.txt");
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"at the end of the frame",
         [] {
             UserDefaults::getInstance().flush();
             scheduler().tick(0);
         }},
        {"at once in the background",
         [] {
             director().pause();
             EXPECT_FALSE(UserDefaults::getInstance().flush());
             director().resume();
         }},
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"going to the background", [] { UserDefaults::flushInstance(); }},
        {"the end of the process", [] { UserDefaults::purgeInstance(); }},
    };
    for (const auto& [failure, fail] : failures) {
        for (const auto& [way, now] : ways) {
            // Differs in each of the four rounds, so a value left by an earlier round cannot pass
            // for this one.
            const std::string value = std::string(failure) + ", then " + way;
            const test::LogCapture log;
            std::filesystem::remove(path);
            // A folder in the file's place makes the write fail. Once it is gone, the value has to
            // be written without another flush being asked for.
            std::filesystem::create_directory(path);
            UserDefaults::getInstance().setString("music", value);
            fail();
            EXPECT_EQ(log.count(path), 1) << value;
            std::filesystem::remove(path);
            now();
            EXPECT_EQ(UserDefaults(path).getString("music", "none"), value);
        }
    }
}

TEST(UserDefaults, SurvivesDamageAndRetriesAFailedWriteWithoutLitter) {
    const test::TempDir folder;
    const std::string path = folder.path() / "store";
    // The first line is no entry and the last ends inside an escape; the sound one between them
    // still has to load.
    ASSERT_TRUE(writeFileAtomically(path, "\xff\xfe junk\nmusic=1\ncut=%4"));
    UserDefaults store(path);
    EXPECT_EQ(store.getString("music"), "1");

    const test::LogCapture log;
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    store.setString("music", "0");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count(path), 1);
    std::filesystem::remove(path);
    // The failed write may leave no temporary file behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UserDefaults(path).getString("music"), "0");
}

TEST(Configuration, TakesAWholeFileOrNothing) {
    constexpr Setting kUrl{"update.url", "default"};
    const test::TempRoots roots;
    Configuration settings;

    // loadFile returns a message on failure and nothing on success. The message gives the line,
    // with blank ones counted, but not its text, which may be secret. The valid first line is not
    // taken either.
    const auto mistake = settings.loadFile(roots.add("bad", "update.url = x\n\nsecret"));
    ASSERT_TRUE(mistake);
    EXPECT_THAT(*mistake, testing::AllOf(testing::HasSubstr("bad:3"), testing::Not(testing::HasSubstr("secret"))));
    EXPECT_TRUE(settings.loadFile("/no/such/file"));
    EXPECT_EQ(settings.get(kUrl), "default");

    // The value is split off at the first equals sign, and a # inside it starts no comment. Spaces
    // and the carriage return around it are dropped.
    EXPECT_FALSE(settings.loadFile(roots.add("good", "# note\r\n update.url = http://host/?a=b#c \r\n")));
    EXPECT_EQ(settings.get(kUrl), "http://host/?a=b#c");
}

TEST(TextValues, ReadsGeometryAndGivesZerosForAnythingElse) {
    EXPECT_EQ(pointFromString(" { -1.5, 2e1 } "), (Point{-1.5F, 20}));
    EXPECT_EQ(rectFromString("{{1,2}, {3,4}}"), (Rect{{1, 2}, {3, 4}}));
    // A text that is wrong in one place gives zeros throughout, not the part that could be read.
    // 1e99 is beyond the range of float.
    for (const char* text : {"", "{", "1,2", "{1,2", "{1}", "{1,2,3}", "{{1,2},{3,4}}", "{1e99,nan}"}) {
        EXPECT_EQ(sizeFromString(text), Size{}) << text;
    }
    EXPECT_EQ(rectFromString("{{1,2},{3"), Rect{});
}

TEST(ByteReader, ReadsBothByteOrdersAndStaysFailed) {
    const Bytes bytes{1, 2, 'a', 0, 0, 0, 0xC0, 0x3F, 7};
    EXPECT_EQ(ByteReader(bytes, std::endian::big).read<std::uint16_t>(), 0x0102);

    ByteReader input(bytes);
    EXPECT_EQ(input.read<std::uint16_t>(), 0x0201);
    EXPECT_EQ(input.readTerminatedText(), "a");
    // The bytes 0, 0, 0xC0, 0x3F are 0x3FC00000 with the lowest first, which is 1.5. One byte is
    // left after them, so the next read of two fails and gives 0.
    EXPECT_EQ(input.read<float>(), 1.5F);
    EXPECT_TRUE(input.ok());
    EXPECT_EQ(input.read<std::uint16_t>(), 0);
    // Going back does not clear the failure: even a byte that is there now reads as 0.
    input.seek(0);
    EXPECT_EQ(input.read<std::uint8_t>(), 0);
    EXPECT_FALSE(input.ok());

    ByteReader unterminated(asBytes("abc"));
    EXPECT_EQ(unterminated.readTerminatedText(), "");
    EXPECT_FALSE(unterminated.ok());
}

TEST(ByteReader, RefusesACountThatTheRestCannotHold) {
    // The eight digits behind the count hold two elements of 4 bytes. Three would need 12, and
    // 0x7FFFFFFF times 4 does not fit in 32 bits, so a check that multiplies in that width could
    // be passed by mistake.
    for (const int count : {2, 3, -1, 0x7FFFFFFF}) {
        ByteWriter output;
        output.write<std::int32_t>(count);
        output.writeText("12345678");
        ByteReader input(output.getBytes());
        EXPECT_EQ(input.readCount<std::int32_t>(4), count == 2 ? 2U : 0U);
        EXPECT_EQ(input.ok(), count == 2);
    }
}

} // namespace
} // namespace engine
