/*
 * Builds a device whose data folder path is already taken by an ordinary file, and expects the
 * constructor to throw a single Mistake that names the path and the system's reason, with nothing
 * logged as an error besides.
 */
#include "desktop/Device.h"
#include "platform/files/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace {

TEST(Device, AnUnusableDataFolderIsOneMistakeThatSaysWhy) {
    const test::TempDir folder;
    const auto taken = folder.path() / "taken";
    // Asserted, because without the file the path would be free and the test would prove nothing.
    ASSERT_TRUE(engine::writeFileAtomically(taken, ""));
    desktop::Options options;
    options.dataDir = taken.string();
    const test::LogCapture log;
    EXPECT_THAT([&] { desktop::Device device(options); },
                testing::ThrowsMessage<desktop::Mistake>(
                    testing::StrEq("cannot make the data folder " + taken.string() + ": File exists")));
    EXPECT_THAT(log.lines(engine::Severity::Error), testing::IsEmpty());
}

} // namespace
