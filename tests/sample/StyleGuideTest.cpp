/*
 * Draws the style guide layout at scales 1 and 2 and compares each picture with a reference of its
 * own. The file roots, sprite sheets and loaders are global, and they are set up before the layout
 * is read because the reading draws on them.
 */
#include "Classes/resources/ZFileUtils.h"
#include "Classes/resources/ZSourceCache.h"
#include "game/foundation/text/ZFontManager.h"
#include "game/foundation/widgets/WidgetLoaders.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LoaderRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class StyleGuideTest : public testing::TestWithParam<int> {};

TEST_P(StyleGuideTest, EverySharedTemplateLooksTheSameOnBothScreens) {
    const int scale = GetParam();
    const test::TempDir data;
    FileUtils::setRoots(test::contentDir().string(), data.path().string());
    // The second callback captures the scale by value, since it outlives this statement and may be
    // called at any later file lookup.
    FileUtils::setInstance(
        std::make_unique<ZFileUtils>([](std::string_view) { return ""; }, [scale] { return scale == 2; }));
    test::Stage stage({480, 320}, static_cast<float>(scale));
    // Stands before the sheets are added, so that an error in loading one of them counts as well.
    const test::LogCapture log;
    for (const char* sheet :
         {"ui/common.plist", "ui2/Alpha960.plist", "ui/ingame960.plist", "ui/ccbDefaultImages.plist"}) {
        ZSourceCache::getInstance()->addSpriteFramesWithPList(sheet);
    }
    // Must come before the read, which finds the loader for a node by its class name.
    LoaderRegistry::getInstance().registerLoader("Label", make<ZRichLabelTTF2Loader>());
    LoaderRegistry::getInstance().registerLoader("Button", make<ZRichButtonLoader>());
    LoaderRegistry::getInstance().registerLoader("ZTableView", make<TableViewLoader>());

    const Ref<Node> guide = LayoutReader().read("StyleGuide.ccbi", {480, 320});
    // Stops here on an error, so that a failed load is reported by its log lines and not as a
    // picture that differs.
    ASSERT_THAT(log.lines(Severity::Error), testing::IsEmpty());
    ZFontManager::replaceFont(stage.add(guide));
    EXPECT_TRUE(test::matchesReference(stage.picture(), fmt::format("style-guide-{}x", scale), test::kTextTolerance));
}

INSTANTIATE_TEST_SUITE_P(Scales, StyleGuideTest, testing::Values(1, 2));

} // namespace
} // namespace game
