/// A table with several cells in each row. Most windows use it through `CellList`.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/controls/TableView.h"

namespace game {

class ZTableView;

class ZTableViewDataSource : public virtual Trackable {
public:
    /// Only a horizontal table asks.
    virtual Size cellSizeForTable(ZTableView*) { return {}; }
    virtual float cellHeightForTable(ZTableView* table) = 0;
    /// Any node will do, except in a horizontal table, which needs a `TableCell`.
    virtual Ref<Node> tableCellAtIndex(ZTableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(ZTableView* table) = 0;
    virtual int numberOfCellsInRow(ZTableView* table) = 0;
};

class ZTableViewDelegate : public virtual Trackable {
public:
    virtual void tableCellTouched(ZTableView* table, Node* cell) = 0;
};

/// A horizontal table has one cell in each column. In any other the tree is table, container, row, cell, and each cell
/// is centred in its share of the row's width.
class ZTableView : public TableView, private TableDataSource, private TableDelegate {
public:
    explicit ZTableView(ZTableViewDataSource* source = nullptr, Size viewSize = {100, 100});

    ZTableViewDataSource* getZDataSource() const { return m_zSource; }
    void setZDataSource(ZTableViewDataSource* source) { m_zSource = source; }
    ZTableViewDelegate* getZDelegate() const { return m_zDelegate; }
    void setZDelegate(ZTableViewDelegate* delegate) { m_zDelegate = delegate; }

    /// Goes back to the start when asked to, and when the number of rows of a table that is not horizontal changed.
    void reloadData(bool reset);
    /// For the source, while it is asked for a cell: the one that stood in that place before, or null.
    Node* dequeueCell() const { return m_offered; }

    /// Null for a cell that is not in view.
    Node* getShownDataCell(int index) const;
    /// -1 for a node that is not one of the cells in view.
    int indexOfCell(const Node* cell) const;

    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    int numberOfCells(TableView*) override;
    Size cellSizeForIndex(TableView*, int index) override;
    Ref<TableCell> cellAtIndex(TableView*, int index) override;
    void cellTouched(TableView*, TableCell* touched) override;

    bool hasRows() const { return getDirection() != ScrollDirection::Horizontal; }
    Ref<Node> askForCell(int index, Node* offered);
    void fillColumn(TableCell& row, int column, int index);

    Weak<ZTableViewDataSource> m_zSource;
    Weak<ZTableViewDelegate> m_zDelegate;
    int m_cellCount = 0;
    int m_cellsPerRow = 0;
    int m_rowCount = 0;
    /// Of a row or a column; all are alike.
    Size m_slotSize;
    Node* m_offered = nullptr;
    Touch m_lastTouch;
};

} // namespace game
