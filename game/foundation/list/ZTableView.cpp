/*
 * Adapts the engine's table, which knows one cell per index, to a source that counts in data
 * cells. The table is its own engine source and delegate: `reloadData` works out the rows,
 * `cellAtIndex` fills each with the source's cells, and `cellTouched` finds the cell under the
 * finger and tells the game's delegate. A horizontal table skips the rows and passes the source's
 * cells straight on. The z order of a cell in its row is its column, and lookups in both
 * directions rest on that.
 */
#include "game/foundation/list/ZTableView.h"

#include "game/foundation/list/ZTableViewCell.h"
#include "platform/core/ContentError.h"

namespace game {
namespace {

/// A row keeps the cell of each column at the z of that column.
Node* cellOfColumn(const Node& row, int column) {
    const auto found =
        std::ranges::find(row.getChildren(), column, [](const Ref<Node>& cell) { return cell->getZOrder(); });
    return found != row.getChildren().end() ? found->get() : nullptr;
}

} // namespace

ZTableView::ZTableView(ZTableViewDataSource* source, Size viewSize) : TableView(viewSize), m_zSource(source) {
    setDataSource(this);
    setDelegate(this);
}

// Makes the table its own engine source and delegate again, in case others were set on the base
// meanwhile. Without a game source it stops there and keeps the old counts.
void ZTableView::reloadData(bool reset) {
    setDataSource(this);
    setDelegate(this);
    if (!m_zSource) {
        return;
    }
    m_cellCount = std::max(m_zSource->numberOfCellsInTableView(this), 0);
    m_cellsPerRow = m_zSource->numberOfCellsInRow(this);
    // Rounds up: 7 cells at 3 per row give (7 - 1) / 3 + 1 = 3 rows, and 6 give 2. No cells, or
    // none per row, gives 0 rows and avoids a division by zero.
    const int rows = m_cellCount > 0 && m_cellsPerRow > 0 ? (m_cellCount - 1) / m_cellsPerRow + 1 : 0;
    // The exchange stores the new row count even when `reset` alone decides. The rewind has to be
    // requested before the base reloads.
    if (const bool rowsChanged = std::exchange(m_rowCount, rows) != rows; reset || (hasRows() && rowsChanged)) {
        rewindAtNextReload();
    }
    TableView::reloadData();
}

int ZTableView::numberOfCells(TableView*) {
    return !m_zSource ? 0 : hasRows() ? m_rowCount : m_cellCount;
}

Size ZTableView::cellSizeForIndex(TableView*, int index) {
    // The source is asked only for index 0, and all other indices get the stored size. A new size
    // therefore takes effect once index 0 is asked for again.
    if (index == 0 && m_zSource) {
        m_slotSize = hasRows() ? Size{getViewSize().width, m_zSource->cellHeightForTable(this)}
                               : m_zSource->cellSizeForTable(this);
    }
    return m_slotSize;
}

// The offered cell may have been hidden as an unused column, so it is shown again first.
// `m_offered` is a plain pointer that is valid only during the source's call; the callers hold the
// reference that keeps the cell alive.
Ref<Node> ZTableView::askForCell(int index, Node* offered) {
    if (offered) {
        offered->setVisible(true);
    }
    m_offered = offered;
    Ref<Node> cell;
    // A cell whose layout is broken is left out; the rest of the table is shown.
    shielded([&] { cell = m_zSource ? m_zSource->tableCellAtIndex(this, index) : nullptr; });
    m_offered = nullptr;
    return cell;
}

Ref<TableCell> ZTableView::cellAtIndex(TableView*, int index) {
    Ref<TableCell> reusable = TableView::dequeueCell();
    if (!hasRows()) {
        return dynamic_cast<TableCell*>(askForCell(index, reusable).get());
    }
    // A table that was horizontal before has the source's own cells left over.
    const TableCell* offered = reusable;
    // The exact type is compared because the source's cells may derive from `TableCell` and would
    // pass a `dynamic_cast`.
    const bool isRow = offered && typeid(*offered) == typeid(TableCell);
    Ref<TableCell> row = isRow ? reusable : make<TableCell>();
    row->setContentSize(m_slotSize);
    // The loop also runs over children beyond the current columns, so a row reused from a wider
    // arrangement hides its surplus. With 7 cells at 3 per row, row 2 asks for data index 6 and
    // hides what it has in columns 1 and 2.
    for (int column = 0; column < std::max(m_cellsPerRow, row->getChildCount()); ++column) {
        const int dataIndex = column + m_cellsPerRow * index;
        if (column < m_cellsPerRow && dataIndex < m_cellCount) {
            fillColumn(*row, column, dataIndex);
        } else if (Node* unused = cellOfColumn(*row, column)) {
            unused->setVisible(false);
        }
    }
    return row;
}

// The old cell is held by reference so that it outlives its removal from the row. If the source
// returns that same cell, it already stands in its place. If it returns null, the column is left
// empty.
void ZTableView::fillColumn(TableCell& row, int column, int index) {
    const Ref<Node> old = cellOfColumn(row, column);
    const Ref<Node> cell = askForCell(index, old);
    if (cell.get() == old.get()) {
        return;
    }
    row.removeChild(old);
    if (cell) {
        // A source that keeps its cells hands out ones that another row still has.
        cell->removeFromParent(false);
        cell->setVisible(true);
        row.addChild(cell, column);
        // In a view 300 wide with 3 per row each share is 100, so a cell 70 wide gets a margin of
        // 15, and column 1 starts at x = 115. The height plays no part, and the scale counts
        // towards the width.
        const float width = getViewSize().width / static_cast<float>(m_cellsPerRow);
        const float margin = (width - cell->getContentSize().width * cell->getScaleX()) / 2;
        cell->setPosition({static_cast<float>(column) * width + margin, 0});
    }
}

// With 3 per row, index 7 is column 1 of row 2. The range check comes first, so the division never
// sees a zero.
Node* ZTableView::getShownDataCell(int index) const {
    if (!hasRows()) {
        return getShownCell(index);
    }
    const bool exists = index >= 0 && index < m_cellCount && m_cellsPerRow > 0;
    const TableCell* row = exists ? getShownCell(index / m_cellsPerRow) : nullptr;
    return row ? cellOfColumn(*row, index % m_cellsPerRow) : nullptr;
}

// The inverse of `getShownDataCell`: row 2 and z 1 at 3 per row give 7. Looking that index up
// again rejects a node whose parent and z merely happen to yield a number.
int ZTableView::indexOfCell(const Node* cell) const {
    const auto* slot = dynamic_cast<const TableCell*>(cell && hasRows() ? cell->getParent() : cell);
    if (!slot) {
        return -1;
    }
    const int index = hasRows() ? slot->getIndex() * m_cellsPerRow + cell->getZOrder() : slot->getIndex();
    return getShownDataCell(index) == cell ? index : -1;
}

void ZTableView::touchMoved(const Touch& touch) {
    if (getDirection() != ScrollDirection::None) {
        TableView::touchMoved(touch);
    }
}

void ZTableView::touchEnded(const Touch& touch) {
    // Stored before the base handles the touch, because `cellTouched` is given no touch and reads
    // this one.
    m_lastTouch = touch;
    TableView::touchEnded(touch);
}

void ZTableView::cellTouched(TableView*, TableCell* touched) {
    // Only a tap with a single finger that has not moved counts.
    if (!isVisible() || !m_zDelegate || !touched->isVisible() || getTouchCount() != 1 || hasTouchMoved()) {
        return;
    }
    Ref<Node> cell = touched;
    if (hasRows()) {
        const Point point = touched->toLocal(m_lastTouch.location);
        // A tap in the gap between two cells, or on a hidden one, finds nothing and is dropped.
        const auto hit = std::ranges::find_if(touched->getChildren(), [point](const Ref<Node>& child) {
            return child->isVisible() && child->getBoundingBox().contains(point);
        });
        cell = hit != touched->getChildren().end() ? *hit : nullptr;
    }
    auto* checking = dynamic_cast<ZTableCellCheckingTouch*>(cell.get());
    // The delegate is weak and `checkTouch` may run code that ends it, so it is tested again here
    // and then kept alive for the call.
    if (cell && !(checking && checking->checkTouch(m_lastTouch)) && m_zDelegate) {
        const auto guard = keepAlive(m_zDelegate);
        m_zDelegate->tableCellTouched(this, cell);
    }
}

} // namespace game
