/*
 * Checks a list that lays items out in a table view's columns, and the pool its cells come from.
 * The fixture joins a three-column list to a 300 by 100 table; the fill callback copies an item
 * into its tile and the tap callback records it, so a test shows items, sends touches or scroll
 * offsets, and compares what was tapped or shown. The pool tests need no table and work on bare
 * nodes.
 */
#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZCellHelper.h"
#include "platform/controls/Button.h"

#include <gmock/gmock.h>
#include <numeric>

using namespace game;
using testing::ElementsAre;

namespace {

// A tile is smaller than its 100 wide column, which leaves gaps between cells. The counter is
// static and is not reset, so it also holds tiles built by earlier tests in the same process.
struct Tile : ZTableViewCell, ZTableCellCheckingTouch {
    Tile() {
        setContentSize({60, 50});
        ++built;
    }
    // A tile with a negative item claims the touch, so the list's tap callback stays silent for
    // it.
    bool checkTouch(const Touch&) override { return item < 0; }
    int item = 0;
    static inline int built = 0;
};
struct OtherTile : ZTableViewCell {};

class List : public testing::Test {
protected:
    List() {
        list.attach(table);
        list.setColumns(3);
        list.onFill([](Tile& tile, int item, int) { tile.item = item; });
        list.onTap([this](Tile&, int item, int) { tapped.push_back(item); });
        // No scene runs here, so the table has to be entered by hand.
        table->onEnter();
    }

    static std::vector<int> numbers(int count) {
        std::vector<int> items(static_cast<std::size_t>(count));
        std::iota(items.begin(), items.end(), 0);
        return items;
    }

    static void touch(Point from, Point to) {
        touches().began(0, from);
        touches().moved(0, to);
        touches().ended(0, to);
    }

    Ref<ZTableView> table = make<ZTableView>(nullptr, Size{300, 100});
    CellList<Tile, int> list;
    std::vector<int> tapped;
};

TEST_F(List, TapsFindTheCellUnderTheFinger) {
    list.show(numbers(6));
    list.show({10, -1, 12, 13});
    // Rows fill from the top: index 2 is in the upper row, at y 50 to 100, and index 3 starts the
    // lower one.
    EXPECT_EQ(list.getShownCell(2)->getWorldBox(), (Rect{{220, 50}, {60, 50}}));
    touch({250, 75}, {250, 75});
    touch({50, 25}, {50, 25});
    touch({150, 75}, {150, 75}); // keeps the tap to itself
    touch({100, 75}, {100, 75}); // between two cells
    touch({150, 25}, {150, 25}); // left over from the longer list
    // The finger travels 20 units, which makes this a drag rather than a tap.
    touch({50, 75}, {50, 95});
    EXPECT_THAT(tapped, ElementsAre(12, 13));
}

TEST_F(List, ScrollingReusesCellsAndAReloadKeepsItsPlaceWhileTheRowsAreAsMany) {
    list.show(numbers(300));
    const Point start = table->getContentOffset();
    for (int y = 0; y <= 1000; y += 20) {
        table->setContentOffset(start + Point{0, static_cast<float>(y)});
    }
    EXPECT_LE(Tile::built, 12);
    // Both 300 and 299 items make 100 rows, so the offset of 1000 stays: 20 rows of 50 are above,
    // and row 20 starts with item 60. With 290 items there are 97 rows, and the list is back at
    // its start.
    list.show(numbers(299), false);
    EXPECT_EQ(list.getShownCell(61)->item, 61);
    EXPECT_EQ(*list.itemOf(list.getShownCell(61)), 61);
    list.show(numbers(290), false);
    EXPECT_NE(list.getShownCell(0), nullptr);
    list.setColumns(0);
    list.reload();
    EXPECT_EQ(table->getCellCount(), 0);
}

TEST_F(List, AReplacedCellKeepsItsColumn) {
    struct Mixed : ZTableViewDataSource {
        float cellHeightForTable(ZTableView*) override { return 50; }
        int numberOfCellsInTableView(ZTableView*) override { return 3; }
        int numberOfCellsInRow(ZTableView*) override { return 3; }
        Ref<Node> tableCellAtIndex(ZTableView* asking, int index) override {
            // Index 0 gets a new tile on each reload while the others may take a recycled one, so
            // the second reload has to put the new cell first among the row's children.
            return index > 0 && asking->dequeueCell() ? Ref(asking->dequeueCell()) : Ref<Node>(make<Tile>());
        }
    } source;
    table->setZDataSource(&source);
    table->reloadData(true);
    table->reloadData(true);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(table->getShownCell(0)->childAt(column)->getPosition().x, 20 + 100 * column);
    }
}

TEST_F(List, AHorizontalOneHasACellAColumn) {
    table->setDirection(ScrollDirection::Horizontal);
    list.show(numbers(20));
    // Cells now follow each other at their own width of 60 whatever the column setting, so x 130
    // falls in the third, which spans 120 to 180.
    touch({130, 25}, {130, 25});
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST(CellPool, HandsOutOnlyFreeCellsOfTheClassCleared) {
    Node row;
    Tile* first = ZCellHelper::popCell<Tile>();
    // Having a parent is what marks a cell as in use; removing it below makes it available again.
    row.addChild(first);
    first->setScale(0.5F);
    EXPECT_NE(ZCellHelper::popCell<Tile>().get(), first);
    first->removeFromParent();
    EXPECT_EQ(ZCellHelper::popCell<OtherTile>()->getClass(), "OtherTile");
    EXPECT_EQ(ZCellHelper::popCell<Tile>().get(), first);
    EXPECT_EQ(first->getScaleX(), 1);
}

TEST(CellPool, ABasePriorityWrapsThoseOfTheButtons) {
    Tile tile;
    for (const int priority : {0, 600}) {
        const auto button = make<Button>();
        button->setTouchPriority(priority);
        tile.addChild(button);
    }
    // Priority 0 lands on the base itself, while 600 gives -600 and not the plain sum of 400.
    tile.setBaseTouchPriority(-200);
    EXPECT_EQ(tile.childAt<Button>(0)->getTouchPriority(), -200);
    EXPECT_EQ(tile.childAt<Button>(1)->getTouchPriority(), -600);
}

} // namespace
