/*
 * Checks how ZFileUtils turns a resource name into a path, using real files in temporary roots. A
 * name is tried in several variants and folders, depending on its extension and the retina
 * setting, and a download takes precedence over the package. Found paths are cached until they are
 * purged.
 */
#include "Classes/resources/ZFileUtils.h"

#include "platform/render/TextureCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"

namespace zolta {
namespace {

class ZFileUtilsTest : public testing::Test {
protected:
    /// Adds the files from the last to the first: each must win over those that were there before it.
    void expectSearchOrder(std::string_view name, const std::vector<std::string>& order) {
        // A lookup after each addition shows that the new file beats all those behind it in the
        // list.
        for (auto file = order.rbegin(); file != order.rend(); ++file) {
            const std::string path = roots.add(*file);
            EXPECT_EQ(files.getResourceNameInApp(name), path);
        }
    }

    test::TempRoots roots;
    bool retina = false;
    std::string download;
    // Both callbacks read the members at the time of the call, so a test can change them later.
    ZFileUtils files{[this](std::string_view) { return download; }, [this] { return retina; }};
};

TEST_F(ZFileUtilsTest, TriesTheVariantsInOrder) {
    expectSearchOrder("icon.png", {"icon_ld.png", "icon_ld.pvr.ccz", "icon.png", "icon.pvr.ccz", "game/icon_ld.png",
                                   "game/icon.pvr.ccz", "ui/icon.png", "ui2/icon_ld.png", "ui2/icon.png"});
    expectSearchOrder("a.plist", {"a_ld.plistb", "a.plistb", "game/a.plistb", "ui2/a.plistb", "a.plist"});
    expectSearchOrder("Main.ccbi", {"layout/iphone/Main_iphone.ccbi"});
    expectSearchOrder("Main_iphone.ccbi", {"layout/iphone/Main_iphone.ccbi"});

    retina = true;
    // The _ld files from above still exist, but on retina the plain name wins.
    EXPECT_EQ(files.getResourceNameInApp("icon.png"), roots.add("icon.png"));
}

TEST_F(ZFileUtilsTest, LooksNowhereElse) {
    // Each decoy is a variant that must not be tried: a second _ld, another folder for a name that
    // has one, or a different case. A name that is not found comes back unchanged.
    const std::pair<const char*, const char*> namesAndDecoys[] = {
        {"btn_ld.png", "btn_ld_ld.png"}, {"card/a.png", "game/card/a.png"}, {"sound.mp3", "ui/sound.mp3"},
        {"b.PNG", "b_ld.PNG"},           {"c.plistb", "c.plist"},
    };
    for (const auto& [name, decoy] : namesAndDecoys) {
        roots.add(decoy);
        EXPECT_EQ(files.fullPathForFilename(name), name);
    }
    roots.add("Main.ccbi");
    EXPECT_EQ(files.fullPathForFilename("Main.ccbi"), "layout/iphone/Main_iphone.ccbi");
}

TEST_F(ZFileUtilsTest, ADownloadWinsUnlessTheNameIsCachedOrAFullPath) {
    EXPECT_EQ(files.fullPathForFilename("ui/a.png"), "ui/a.png");
    const std::string packaged = roots.add("ui/a.png");
    EXPECT_EQ(files.fullPathForFilename("ui/a.png"), packaged);

    download = "/release/ui/a.png";
    // A path found before is served from the cache, so the download counts only after a purge. The
    // failed lookup at the start was not cached.
    EXPECT_EQ(files.fullPathForFilename("ui/a.png"), packaged);
    files.purgeCachedEntries();
    EXPECT_EQ(files.fullPathForFilename("ui/a.png"), download);
    for (const std::string_view name :
         std::vector<std::string_view>{engine::TextureCache::kWhiteKey, "assets/ui/a.png", packaged}) {
        EXPECT_EQ(files.fullPathForFilename(name), name);
    }

    const test::LogCapture log;
    EXPECT_EQ(files.fullPathForFilename({}), "");
    EXPECT_GE(log.count("ZFileUtils: Invalid path"), 1);
}

TEST(ZFileUtils, TakesPathsApart) {
    EXPECT_EQ(ZFileUtils::getExtension("ui/a.pvr.ccz"), ".pvr.ccz");
    // Dots in a folder name do not count, and a file's extension starts at its first dot.
    EXPECT_EQ(ZFileUtils::getExtension("data.old/readme"), "");
    EXPECT_EQ(ZFileUtils::getFileName("a/b/c.png"), "c.png");
    EXPECT_EQ(ZFileUtils::getFileNameWithoutExtension("data.old/icon.pvr.ccz"), "data.old/icon");
    EXPECT_TRUE(ZFileUtils::fileEndWith("ng", ".png"));
    EXPECT_FALSE(ZFileUtils::fileEndWith("a.jpg", ".png"));
}

} // namespace
} // namespace zolta
