/*
 * Checks that a sprite sheet stays loaded as long as a window's scope or an animation cache still
 * uses it, and that the animation cache finds frames that others have loaded.
 */
#include "game/foundation/resources/ZPlistManager.h"

#include "Classes/resources/ZSourceCache.h"
#include "game/foundation/resources/ZSpriteFrameCache.h"
#include "platform/files/FileUtils.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr std::string_view kSheet = "ui/common.plist";
constexpr std::string_view kFrame = "1.png";

class PlistManagerTest : public testing::Test {
protected:
    PlistManagerTest() { FileUtils::setRoots(test::contentDir().string(), m_data.path().string()); }

    test::TempDir m_data;
    ZSpriteFrameCache m_animationCache;
};

TEST_F(PlistManagerTest, ASheetStaysUntilItsLastUserLetsGo) {
    // Removed before this test has added it, which must not spoil the count for the users that
    // follow.
    ZPlistManager::getInstance()->removePlist(kSheet);
    {
        const ScopedSheets window{kSheet};
        m_animationCache.addSpriteFramesWithFile(kSheet);
    }
    // The window's scope has ended, so the animation cache is now the user that keeps the sheet.
    EXPECT_NE(ZPlistManager::getInstance()->spriteFrameWithName(kFrame), nullptr);
    m_animationCache.removeSpriteFramesFromFile(kSheet);
    EXPECT_EQ(m_animationCache.findFrame(kFrame), nullptr);

    const ScopedSheets nextWindow{kSheet};
    EXPECT_NE(m_animationCache.findFrame(kFrame), nullptr);
}

TEST_F(PlistManagerTest, AnimationsPreferTheLanguageVariantOfAFrame) {
    const ScopedSheets sheets{kSheet};
    SpriteFrame* variant = ZSourceCache::getInstance()->spriteFrameWithName("2.png");
    // The frame of 2.png is registered under the variant name, so a lookup of 1.png that returns
    // it must have gone through 1_th.png.
    spriteFrameCache().addFrame("1_th.png", variant);
    EXPECT_EQ(m_animationCache.findFrame(kFrame), variant);
}

} // namespace
} // namespace game
