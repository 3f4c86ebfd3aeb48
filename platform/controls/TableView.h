/// A scrolling list that holds only the cells in view.
#pragma once

#include "platform/controls/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    /// The index that the cell shows, while it is in a table.
    int getIndex() const { return m_index; }

private:
    friend class TableView;

    int m_index = kNoIndex;
};

class TableDataSource : public virtual Trackable {
public:
    virtual int numberOfCells(TableView* table) = 0;
    virtual Size cellSizeForIndex(TableView* table, int index) = 0;
    /// A new cell, one from `dequeueCell`, or one that the source keeps. Null leaves a gap.
    virtual Ref<TableCell> cellAtIndex(TableView* table, int index) = 0;
};

class TableDelegate : public ScrollViewDelegate {
public:
    virtual void cellTouched(TableView* table, TableCell* cell) = 0;
};

/// Where cell 0 of a vertical table is.
enum class FillOrder { TopDown, BottomUp };

/// Cells run from left to right in a horizontal table and stand one above the other in any other. A cell is a child of
/// the container, is placed by its lower left corner, and keeps its z-order.
class TableView : public ScrollView {
public:
    /// Vertical and top-down. The source is first asked by `reloadData`.
    explicit TableView(Size viewSize, TableDataSource* source = nullptr, Ref<Node> container = nullptr);

    TableDataSource* getDataSource() const { return m_source; }
    void setDataSource(TableDataSource* source) { m_source = source; }
    /// The delegate also hears of scrolling.
    void setDelegate(TableDelegate* delegate);

    /// These two reload a table that has cells, and rewind it.
    void setFillOrder(FillOrder order);
    void setDirection(ScrollDirection direction) override;
    void setContentSize(Size size) override;

    /// Asks the source anew and builds the cells in view at once. The offset stays as far as the new length allows; a
    /// table that was empty starts at cell 0.
    void reloadData();

    /// For the source, while it is asked for a cell: one that has left the view, of any class, or null.
    Ref<TableCell> dequeueCell();

    /// As of the last reload.
    int getCellCount() const { return static_cast<int>(m_starts.size()) - 1; }
    /// Null for a cell that is not in view.
    TableCell* getShownCell(int index) const;
    /// The room of that cell in the container.
    Rect getCellBox(int index) const;

    void touchEnded(const Touch& touch) override;

protected:
    /// Makes the next reload move to cell 0.
    void rewindAtNextReload() { m_rewinds = true; }

    void didScroll() override;
    bool restsAtTop() const override { return m_fillOrder == FillOrder::TopDown; }

private:
    using ShownCells = std::map<int, Ref<TableCell>>;

    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    void rearrange();
    void measureCells();
    void placeContainer();
    /// How far along the run of cells a point of the container lies.
    float distanceTo(Point inContainer) const;
    int indexAt(float distance) const;
    void showCellsInView();
    void showCell(int index);
    ShownCells::iterator retire(ShownCells::iterator shown);

    Weak<TableDataSource> m_source;
    Weak<TableDelegate> m_delegate;
    FillOrder m_fillOrder = FillOrder::TopDown;
    bool m_rewinds = true;
    /// The distance at which each cell starts, and last the length of them all.
    std::vector<float> m_starts{0};
    ShownCells m_shown;
    std::vector<Ref<TableCell>> m_reusable;
    bool m_sourceReuses = false;
};

} // namespace engine
