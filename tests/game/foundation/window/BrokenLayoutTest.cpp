#include "game/foundation/window/Build.h"
#include "platform/core/ClassName.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/layout/LayoutReader.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tools/pack/layout/LayoutCompiler.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The veteran in the city, on a copy of the sample content whose layouts a test may break.
class BrokenLayout : public test::GameTest {
protected:
    BrokenLayout() {
        fs::copy(test::contentDir(), m_content.path(), fs::copy_options::recursive);
        play(fmt::format("flags --content {}\nallow-mistake \"\"", m_content.path().string()));
    }

    void enterCity() {
        logIn();
        play("until ZMainCityWindow");
    }

    fs::path layoutFile(std::string_view name) const { return m_content.path() / pack::getLayoutPath(name); }

    static void write(const fs::path& path, std::string_view content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        engine::LayoutReader::purgeCache();
    }

    static std::string read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    test::TempDir m_content;
};

TEST_F(BrokenLayout, ACityThatCannotBeBuiltLeavesThePlayerOnTheTitleScreen) {
    fs::remove(layoutFile("MainCity"));
    const test::LogCapture log;
    play(R"(until ZLoginMainWindow
            tap m_pLine
            tap ZLineAccountUsedAgree/onOkClick
            wait 1
            expect ZLoginMainWindow)");
    EXPECT_EQ(log.count("ZMainCityWindow is not shown: the layout MainCity.ccbi cannot be read"), 1);
}

TEST_F(BrokenLayout, AWindowOrCellThatCannotBeBuiltIsLeftOutAndThePlayerStaysWhereTheyWere) {
    enterCity();
    struct Case {
        const char* layout;
        std::optional<std::string> xml; ///< None: the file is deleted.
        const char* window;             ///< The one on top after the tap on the shop.
        const char* line;
    };
    const Case cases[] = {
        {"Shop2", std::nullopt, "ZMainCityWindow", "ZShopMain is not shown: the layout Shop2.ccbi cannot be read"},
        {"Shop2", "<layout><node class=\"TableView\"/></layout>", "ZMainCityWindow",
         R"(ZShopMain is not shown: Shop2.ccbi: the member "m_pAnimNode" (Node) is missing)"},
        {"ShopCell2", R"(<layout size="200,100"><sprite name="m_pTitle"/></layout>)", "ZShopMain",
         R"(ZShopCell2 is not shown: ShopCell2.ccbi: the node "m_pTitle" is a ZRichSprite, not the Label that its member takes)"},
    };
    for (const Case& broken : cases) {
        const fs::path path = layoutFile(broken.layout);
        const std::string original = read(path);
        if (broken.xml) {
            write(path, pack::compileLayout(*broken.xml, broken.layout));
        } else {
            fs::remove(path);
        }
        const test::LogCapture log;
        play(fmt::format("tap m_pBtnMenu#202\nexpect {}", broken.window));
        EXPECT_EQ(log.count(broken.line), 1) << broken.line;

        write(path, original);
        if (std::string_view(broken.window) != "ZMainCityWindow") {
            play("tap btn_back\nuntil ZMainCityWindow");
        }
    }
}

// Every packed layout is cut in half in turn, and each registered class that reads it built again: it gives up with a
// line that names the layout, or goes on without what it lacks (or has no need to read it again), but never crashes.
TEST_F(BrokenLayout, EveryClassSurvivesEachOfItsLayoutsCutInHalf) {
    enterCity();
    int cuts = 0;
    int givenUp = 0;
    std::set<std::string> swept;
    for (const auto& registered : game::registeredClasses()) {
        const std::string& name = engine::classNameOf(*registered.type);
        engine::LayoutReader::purgeCache();
        registered.build();
        for (const std::string& file : engine::LayoutReader::getCachedFiles()) {
            const std::string whole = read(file);
            write(file, std::string_view(whole).substr(0, whole.size() / 2));
            const std::string layout = fs::path(file).filename().string();
            try {
                registered.build();
            } catch (const engine::ContentError& error) {
                EXPECT_THAT(error.what(), HasSubstr(layout.substr(0, layout.rfind('_')))) << name;
                ++givenUp;
            }
            write(file, whole);
            swept.insert(file);
            ++cuts;
        }
    }
    // The layouts that no class reads here, as one that shows a defeat, are cut and read by an owner of their own.
    for (const auto& entry : fs::directory_iterator(layoutFile("Any").parent_path())) {
        if (swept.contains(entry.path().string())) {
            continue;
        }
        const std::string whole = read(entry.path());
        write(entry.path(), std::string_view(whole).substr(0, whole.size() / 2));
        struct Owner : engine::Node, engine::LayoutOwner {};
        const auto owner = engine::make<Owner>();
        EXPECT_THROW(engine::LayoutReader(owner.get()).read(entry.path().string(), {480, 320}), engine::ContentError)
            << entry.path().filename();
        write(entry.path(), whole);
        ++cuts;
    }
    EXPECT_GT(cuts, static_cast<int>(game::registeredClasses().size()));
    EXPECT_GE(givenUp, static_cast<int>(game::registeredClasses().size()));
}

} // namespace
