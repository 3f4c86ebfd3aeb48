/*
 * Reads a layout and checks that plain tags and class names build the game's own widget types. The
 * owner passed to the reader doubles as data source for tables.
 */
#include "platform/controls/TableView.h"
#include "platform/core/ClassName.h"
#include "platform/layout/LayoutReader.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempRoots.h"

namespace game {
namespace {

// An empty table is enough, as the test looks at who supplies the data and not at the cells.
class ListOwner : public LayoutOwner, public TableDataSource {
public:
    int numberOfCells(TableView*) override { return 0; }
    Size cellSizeForIndex(TableView*, int) override { return {}; }
    Ref<TableCell> cellAtIndex(TableView*, int) override { return nullptr; }
};

using LayoutLoaders = test::GameTest;

TEST_F(LayoutLoaders, TheEnginesClassNamesGiveTheGamesWidgets) {
    passSplash();
    const test::TempRoots roots;
    const std::string layout = roots.addLayout("Widgets", R"(<layout>
        <table class="TableView"/> <sprite/> <label/> <label class="ZRichLabelTTF"/> <button/> <edit/>
        <node class="ZNewbieChatDialog"/>
    </layout>)");
    // Declared before the tree, so it is destroyed after the table that points to it.
    ListOwner owner;
    const auto root = LayoutReader(&owner).read(layout, {480, 320});
    std::vector<std::string> classes;
    for (const Node* child : root->getChildren()) {
        // typeid on the dereferenced node gives its real type, not Node.
        classes.push_back(classNameOf(typeid(*child)));
    }
    EXPECT_THAT(classes, testing::ElementsAre("TableView", "ZRichSprite", "ZRichLabelTTF2", "ZRichLabelTTF2",
                                              "ZRichButton", "ZEditBox", "ZNewbieChatDialog"));
    EXPECT_EQ(root->childAt<TableView>(0)->getDataSource(), &owner);
    // Without an owner the table is still built but has no source.
    EXPECT_FALSE(LayoutReader().read(layout, {480, 320})->childAt<TableView>(0)->getDataSource());
}

} // namespace
} // namespace game
