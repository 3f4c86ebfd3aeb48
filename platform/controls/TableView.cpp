/*
 * Shows only the cells that lie in the view, asking the source for each one as it scrolls in and
 * pooling those that leave. measureCells stores running sums of the cell sizes in m_starts, from
 * which cell boxes, hit tests and the visible range are worked out. A reload retires the cells,
 * measures, places the container and fills the view, in that order; scrolling then refreshes the
 * cells through didScroll.
 */
#include "platform/controls/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize, TableDataSource* source, Ref<Node> container)
    : ScrollView(viewSize, std::move(container)), m_source(source) {
    ScrollView::setDirection(ScrollDirection::Vertical);
}

void TableView::setDelegate(TableDelegate* delegate) {
    m_delegate = delegate;
    setScrollDelegate(delegate);
}

void TableView::setFillOrder(FillOrder order) {
    if (std::exchange(m_fillOrder, order) != order) {
        rearrange();
    }
}

void TableView::setDirection(ScrollDirection direction) {
    if (direction != getDirection()) {
        ScrollView::setDirection(direction);
        rearrange();
    }
}

void TableView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    showCellsInView();
}

void TableView::rearrange() {
    // The old offset means nothing in the new arrangement. Without cells the flag simply waits for
    // the next reload.
    m_rewinds = true;
    if (getCellCount() > 0) {
        reloadData();
    }
}

void TableView::reloadData() {
    // Last first, so that the source finds each cell again at the index that it had.
    while (!m_shown.empty()) {
        retire(std::prev(m_shown.end()));
    }
    // Checked before measuring, so that a table which was empty until now opens at its first cell.
    m_rewinds = m_rewinds || getCellCount() == 0;
    measureCells();
    placeContainer();
    // Needed even after placeContainer, because a jump to the present offset does not call
    // didScroll. Cells already shown are skipped.
    showCellsInView();
    // What is left over may hold pooled nodes, which are free only once it is gone.
    m_reusable.clear();
}

void TableView::measureCells() {
    m_starts.assign(1, 0);
    const int count = m_source ? m_source->numberOfCells(this) : 0;
    for (int index = 0; index < count; ++index) {
        const Size size = m_source->cellSizeForIndex(this, index);
        // Sizes 40, 60 and 50 give 0, 40, 100, 150. A negative size counts as 0, since the binary
        // search in indexAt needs sums that never fall.
        m_starts.push_back(m_starts.back() + std::max(0.0F, isHorizontal() ? size.width : size.height));
    }
    const Size view = getViewSize();
    setContainerSize(isHorizontal() ? Size{m_starts.back(), view.height} : Size{view.width, m_starts.back()});
}

void TableView::placeContainer() {
    if (std::exchange(m_rewinds, false)) {
        jumpTo({0, !isHorizontal() && restsAtTop() ? getMinOffset().y : 0});
    } else if (!isInMotion()) {
        // Content that has become shorter is brought back within its ends, but not while a finger
        // or a motion has hold of it.
        jumpTo(clampOffset(getContentOffset()));
    }
}

Ref<TableCell> TableView::dequeueCell() {
    // Asking counts as reuse even when the pool is empty; showCell reads this to decide whether to
    // keep the pool.
    m_sourceReuses = true;
    if (m_reusable.empty()) {
        return nullptr;
    }
    Ref<TableCell> cell = std::move(m_reusable.back());
    m_reusable.pop_back();
    return cell;
}

TableCell* TableView::getShownCell(int index) const {
    const auto shown = m_shown.find(index);
    return shown == m_shown.end() ? nullptr : shown->second.get();
}

Rect TableView::getCellBox(int index) const {
    if (index < 0 || index >= getCellCount()) {
        return {};
    }
    const float start = m_starts[index];
    const float end = m_starts[index + 1];
    const Size view = getViewSize();
    if (isHorizontal()) {
        return {{start, 0}, {end - start, view.height}};
    }
    // Filled from the top with sizes 40, 60 and 50, cell 1 ends at 100 and so has its lower edge
    // at 150 - 100 = 50.
    return {{0, restsAtTop() ? m_starts.back() - end : start}, {view.width, end - start}};
}

float TableView::distanceTo(Point inContainer) const {
    if (isHorizontal()) {
        return inContainer.x;
    }
    // Undoes the flip made in getCellBox: with a total of 150, a height of 120 is 30 from the
    // first cell's edge.
    return restsAtTop() ? m_starts.back() - inContainer.y : inContainer.y;
}

// -1 before the first cell, the count after the last.
int TableView::indexAt(float distance) const {
    // With starts 0, 40, 100, 150, a distance of 40 gives 1: a border belongs to the cell after
    // it.
    return static_cast<int>(std::upper_bound(m_starts.begin(), m_starts.end(), distance) - m_starts.begin()) - 1;
}

void TableView::didScroll() {
    // Cells come first, so that the delegate finds the table already filled for the new offset.
    showCellsInView();
    ScrollView::didScroll();
}

void TableView::showCellsInView() {
    constexpr float kSliver = 0.01F;
    const Point corner = -getContentOffset();
    const Point opposite = corner + Point{getViewSize().width, getViewSize().height};
    // Filling from the top reverses the order of the two distances. The braces make minmax return
    // values; with two plain arguments it would return references to temporaries.
    const auto [from, to] = std::minmax({distanceTo(corner), distanceTo(opposite)});
    // The sliver leaves out a cell that merely touches the view's edge.
    const int first = std::max(indexAt(from + kSliver), 0);
    const int last = indexAt(to - kSliver);

    // Cells that left are retired before new ones are requested, so the source can reuse them at
    // once.
    for (auto shown = m_shown.begin(); shown != m_shown.end();) {
        shown = shown->first < first || shown->first > last ? retire(shown) : std::next(shown);
    }
    // The count is read each time: the source may reload the table while it is asked.
    for (int index = first; index <= last && index < getCellCount() && m_source; ++index) {
        if (!m_shown.contains(index)) {
            showCell(index);
        }
    }
}

void TableView::showCell(int index) {
    m_sourceReuses = false;
    const Ref<TableCell> cell = m_source->cellAtIndex(this, index);
    if (!m_sourceReuses) {
        // A source that did not ask for a pooled cell would otherwise let the pool grow as the
        // table scrolls.
        m_reusable.clear();
    }
    // If the source reloaded the table during the call, this index may be gone or already filled.
    if (!cell || index >= getCellCount() || m_shown.contains(index)) {
        return;
    }

    // A cell that the source keeps may still stand at another index, or wait for reuse.
    const auto isThisCell = [&](const Ref<TableCell>& other) { return other.get() == cell.get(); };
    std::erase_if(m_shown, [&](const auto& shown) { return isThisCell(shown.second); });
    std::erase_if(m_reusable, isThisCell);
    cell->removeFromParent(false);

    cell->m_index = index;
    cell->setAnchor({});
    cell->setPosition(getCellBox(index).origin);
    m_shown.emplace(index, cell);
    getContainer()->addChild(cell);
}

TableView::ShownCells::iterator TableView::retire(ShownCells::iterator shown) {
    // This reference keeps the cell alive between leaving the map and entering the pool.
    const Ref<TableCell> cell = std::move(shown->second);
    const auto next = m_shown.erase(shown);
    cell->m_index = TableCell::kNoIndex;
    getContainer()->removeChild(cell);
    m_reusable.push_back(cell);
    return next;
}

void TableView::touchEnded(const Touch& touch) {
    // The delegate may take the table away with its window.
    const Ref<TableView> self = this;
    if (m_delegate && getTouchCount() == 1 && !hasTouchMoved() && isShown() && containsWorldPoint(touch.location)) {
        // A tap outside the cells gives -1 or the count, for which no cell is found.
        if (const Ref<TableCell> cell = getShownCell(indexAt(distanceTo(getContainer()->toLocal(touch.location))))) {
            const Ref<Object> delegate = keepAlive(m_delegate);
            m_delegate->cellTouched(this, cell);
        }
    }
    // Must follow the tap check, which still counts the finger that this call removes.
    ScrollView::touchEnded(touch);
}

} // namespace engine
