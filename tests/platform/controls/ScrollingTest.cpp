/*
 * Checks how a scroll view moves under drags, flings and set offsets, and how a table built on it
 * asks for, shows, reuses and drops its cells. The table fixture is data source and delegate at
 * once: the tests change its fields, call reloadData, and read back the taps and the cells it
 * recorded. Time passes through runFrames, so coasting and springing back are measured in frames.
 */
#include "platform/controls/TableView.h"
#include "platform/render/ColorLayer.h"
#include "platform/text/Label.h"
#include "tests/support/Finger.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::drag;
using test::runFrames;
using test::tap;

class Scrolling : public testing::Test {
protected:
    Scrolling() {
        // With 100 of 1000 in view, the x offset runs from 0 at one end to 100 - 1000 = -900 at
        // the other.
        view->setContainerSize({1000, 1000});
        view->setDirection(ScrollDirection::Horizontal);
    }

    float offset() const { return view->getContentOffset().x; }

    test::Stage stage{{200, 200}};
    ScrollView* view = stage.add(make<ScrollView>(Size{100, 100}));
};

TEST_F(Scrolling, CoastsAfterAFlingButNotAfterARest) {
    drag({90, 50}, {30, 10});
    runFrames(120);
    EXPECT_NEAR(offset(), -60, 0.1);
    EXPECT_EQ(view->getContentOffset().y, 0);

    drag({90, 50}, {30, 50}, 10, 0);
    runFrames(120);
    const float rest = offset();
    // Two drags of 60 alone would give -120, so anything past -200 was covered by coasting after
    // the finger lifted.
    EXPECT_LT(rest, -200);
    runFrames(10);
    EXPECT_EQ(offset(), rest);
}

TEST_F(Scrolling, SpringsBackFromBeyondItsEndsOrStopsAtThem) {
    drag({10, 50}, {90, 50});
    // The finger moved 80, so beyond its end the view follows by less than half of that.
    EXPECT_GT(offset(), 10);
    EXPECT_LT(offset(), 40);
    runFrames(60);
    EXPECT_EQ(offset(), 0);

    view->setContentOffset({-800, 0});
    drag({90, 50}, {10, 50}, 3, 0);
    runFrames(120);
    EXPECT_EQ(offset(), -900);

    view->setBounceable(false);
    drag({90, 50}, {10, 50}, 3, 0);
    EXPECT_EQ(offset(), -900);
}

TEST_F(Scrolling, TakesAnyOffsetUnlessItDoesNotBounce) {
    view->setContentOffset({-5000, 0});
    runFrames(30);
    EXPECT_EQ(offset(), -5000);

    view->setBounceable(false);
    view->setContentOffset({-5000, 0});
    EXPECT_EQ(offset(), -900);

    view->setContentOffsetInDuration({-300, 0}, 0.1F);
    runFrames(3);
    // Halfway from -900 to -300 after three frames, which fits 0.05 of the 0.1 seconds. Four more
    // frames pass the end, and the offset must land on the target exactly.
    EXPECT_NEAR(offset(), -600, 1);
    runFrames(4);
    EXPECT_EQ(offset(), -300);
}

/// A table of 100 x 100 at (20, 20) whose cells are 50 x 30.
class Table : public testing::Test, public TableDataSource, public TableDelegate {
protected:
    Table() { table->setDelegate(this); }

    int numberOfCells(TableView*) override { return count; }
    Size cellSizeForIndex(TableView*, int index) override { return {50, index == tallIndex ? 45.0F : 30}; }
    Ref<TableCell> cellAtIndex(TableView*, int index) override {
        Ref<TableCell> cell = reuses ? table->dequeueCell() : nullptr;
        if (!cell) {
            cell = make<TableCell>();
            // A weak link, so the list counts the cells that were made without keeping them alive.
            built.emplace_back(cell.get());
        }
        // A reused cell still carries the layer and label of the row it showed before.
        cell->removeAllChildren();
        const Rgba color = index % 2 == 0 ? Rgba{60, 90, 140, 255} : Rgba{140, 80, 50, 255};
        // Wider than the table: it would reach x 150 on the 160 wide stage, so a failure to clip
        // at x 120 shows in the picture.
        cell->addChild(make<ColorLayer>(color, Size{130, cellSizeForIndex(table, index).height - 2}));
        const auto label = make<Label>("Row " + std::to_string(index), "", 16);
        label->setPosition({40, 14});
        cell->addChild(label);
        return cell;
    }
    void cellTouched(TableView*, TableCell* cell) override {
        tapped.push_back(cell->getIndex());
        // Reloading from inside the callback makes the table replace its cells while it is still
        // handling the tap.
        table->reloadData();
    }

    test::Stage stage{{160, 140}, 2};
    TableView* table = stage.add(make<TableView>(Size{100, 100}, this), {20, 20});
    int count = 1000;
    int tallIndex = -1;
    bool reuses = true;
    std::vector<Weak<TableCell>> built;
    std::vector<int> tapped;
};

TEST_F(Table, IsClippedWhileItScrollsAndTheSameAfterALostContext) {
    tallIndex = 3;
    table->reloadData();
    // Scrolls by 76, so the view shows 76 to 176 of the content: the tall row 3 in full, from 90
    // to 135, and rows 2 and 5 cut by the edges.
    drag({70, 30}, {70, 106});
    const Image picture = stage.picture();
    EXPECT_TRUE(test::matchesReference(picture, "scrolled_table", test::kTextTolerance));
    stage.loseContext();
    EXPECT_TRUE(test::looksLike(stage.picture(), picture, test::kExact));
}

TEST_F(Table, ReportsTheTappedCellInEveryArrangement) {
    count = 3;
    table->reloadData();
    // Three rows of 30 fill the table from y 120 down to 30, so y 115 is row 0 and y 25 is below
    // the last. Filled from the bottom, row 2 lies between 80 and 110, where y 85 hits it.
    tap({25, 115});
    tap({25, 25}); // below the last cell
    table->setFillOrder(FillOrder::BottomUp);
    tap({25, 85});
    table->setDirection(ScrollDirection::Horizontal);
    tap({75, 25});
    tap({125, 25}); // on a cell, but outside the view
    EXPECT_EQ(tapped, (std::vector{0, 2, 1}));
}

TEST_F(Table, ReportsNoTapForADragOrTwoFingers) {
    table->reloadData();
    drag({70, 50}, {70, 70});
    touches().began(0, {70, 50});
    touches().began(1, {80, 50});
    touches().ended(1, {80, 50});
    touches().ended(0, {70, 50});
    EXPECT_TRUE(tapped.empty());

    // A shift this small still counts as a tap. The first drag moved row 0 up by 20, so it now
    // starts at y 110, right under the finger.
    drag({70, 110}, {72, 112});
    EXPECT_EQ(tapped, std::vector{0});
}

TEST_F(Table, KeepsItsOffsetOverAReloadAsFarAsTheLengthAllows) {
    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    table->setContentOffset({-500, 0});
    count = 20;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset().x, -500);
    // At -500 the view shows 500 to 600, which is cells 10 and 11; cell 12 begins exactly at the
    // edge and is not shown.
    EXPECT_TRUE(table->getShownCell(11));
    EXPECT_FALSE(table->getShownCell(12));

    count = 4;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset().x, -100);
}

TEST_F(Table, HoldsNoMoreCellsThanFitWhetherOrNotItsSourceReuses) {
    const auto scrollDown = [&] {
        for (int step = 0; step < 200; ++step) {
            table->setContentOffset(table->getContentOffset() + Point{0, 7});
        }
    };
    const auto living = [&] {
        return std::count_if(built.begin(), built.end(), [](auto& cell) { return cell.get(); });
    };

    table->reloadData();
    scrollDown();
    // Five is the most that 100 can show of rows of 30: scrolled by 28, it has 2 of row 0, rows 1
    // to 3, and 8 of row 4.
    EXPECT_EQ(built.size(), 5U);
    reuses = false;
    scrollDown();
    EXPECT_LE(living(), 5);
    count = 0;
    table->reloadData();
    EXPECT_EQ(living(), 0);
}

TEST_F(Table, TakesCellsThatTheirSourceKeepsInAnyOrder) {
    struct Keeper : TableDataSource {
        int numberOfCells(TableView*) override { return 2; }
        Size cellSizeForIndex(TableView*, int) override { return {100, 30}; }
        Ref<TableCell> cellAtIndex(TableView*, int index) override { return cells.at(index); }
        std::array<Ref<TableCell>, 2> cells{make<TableCell>(), make<TableCell>()};
    } keeper;
    keeper.cells[0]->setZOrder(7);
    table->setDataSource(&keeper);
    table->reloadData();
    // The next reload gets each cell back under the other index while both are still children of
    // the container. Neither may be lost or added twice, and the z order of 7 has to go with its
    // cell.
    std::swap(keeper.cells[0], keeper.cells[1]);
    table->reloadData();

    EXPECT_EQ(table->getContainer()->getChildCount(), 2);
    EXPECT_EQ(table->getShownCell(1)->getZOrder(), 7);
    EXPECT_EQ(table->getShownCell(1)->getWorldAnchor(), (Point{20, 60}));
}

} // namespace
} // namespace engine
