/// A list of items shown in a table with one class of cell: all that a window needs for the usual list.
#pragma once

#include "game/foundation/list/ZTableView.h"
#include "game/foundation/list/ZTableViewCell.h"

#include <functional>
#include <optional>

namespace game {

/// It holds the items, so that the table can never ask for one that is gone. Cells are reused, and measured once.
///
///     m_rewards.bindTo(*this, "m_pTable");
///     m_rewards.onFill([](ZRewardCell& cell, const RewardItem& item, int) { cell.show(item); });
///     m_rewards.show(parseEach<RewardItem>(reply["List"]));
template <class Cell, class Item>
class CellList : public ZTableViewDataSource, public ZTableViewDelegate {
public:
    using Visitor = std::function<void(Cell& cell, const Item& item, int index)>;

    /// Takes the table of that name when the owner's layout is read.
    void bindTo(LayoutOwner& owner, std::string_view name) {
        owner.bindWith<ZTableView>(name, [this](ZTableView* table) { attach(table); });
    }
    void attach(ZTableView* table) {
        m_table = table;
        table->setZDataSource(this);
        table->setZDelegate(this);
    }
    ZTableView* getTable() const { return m_table; }

    void onFill(Visitor fill) { m_fill = std::move(fill); }
    void onTap(Visitor tapped) { m_tapped = std::move(tapped); }
    /// For cells that come from the pool, need arguments or are scaled. By default it is `build<Cell>()`.
    void onMake(std::function<Ref<Cell>()> makeCell) { m_make = std::move(makeCell); }
    void setColumns(int columns) { m_columns = columns; }
    /// The room for one cell, when that is not the cell's own size.
    void setCellSize(Size size) { m_cellSize = size; }

    const std::vector<Item>& getItems() const { return m_items; }
    /// Without `reset` the list stays where it is scrolled to, as long as it has as many rows as before.
    void show(std::vector<Item> items, bool reset = true) {
        m_items = std::move(items);
        reload(reset);
    }
    /// Fills the cells in view again.
    void reload(bool reset = false) {
        if (m_table) {
            m_table->reloadData(reset);
        }
    }

    /// Null for an item that is not in view.
    Cell* getShownCell(int index) const {
        return m_table ? dynamic_cast<Cell*>(m_table->getShownDataCell(index)) : nullptr;
    }
    /// What a cell shows, for the handler of one of its buttons. Null for a node that is no cell in view.
    const Item* itemOf(const Node* cell) const { return itemAt(m_table ? m_table->indexOfCell(cell) : -1); }

private:
    const Item* itemAt(int index) const {
        return index >= 0 && index < std::ssize(m_items) ? &m_items[static_cast<std::size_t>(index)] : nullptr;
    }

    Ref<Cell> makeCell() {
        if (m_spare) {
            return std::move(m_spare);
        }
        if constexpr (std::is_default_constructible_v<Cell>) {
            return m_make ? m_make() : build<Cell>();
        } else {
            return m_make();
        }
    }

    Size cellSizeForTable(ZTableView*) override {
        if (!m_cellSize) {
            m_spare = makeCell();
            m_cellSize = m_spare->getBoundingBox().size;
        }
        return *m_cellSize;
    }
    float cellHeightForTable(ZTableView* table) override { return cellSizeForTable(table).height; }
    int numberOfCellsInTableView(ZTableView*) override { return static_cast<int>(m_items.size()); }
    int numberOfCellsInRow(ZTableView*) override { return m_columns; }

    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override {
        Ref<Cell> cell = dynamic_cast<Cell*>(table->dequeueCell());
        if (!cell) {
            cell = makeCell();
        }
        if (const Item* item = itemAt(index); item && m_fill) {
            m_fill(*cell, *item, index);
        }
        return cell;
    }

    void tableCellTouched(ZTableView* table, Node* node) override {
        const int index = table->indexOfCell(node);
        auto* cell = dynamic_cast<Cell*>(node);
        if (const Item* item = itemAt(index); item && cell && m_tapped) {
            // A copy, since the handler may show other items.
            m_tapped(*cell, Item(*item), index);
        }
    }

    Weak<ZTableView> m_table;
    std::vector<Item> m_items;
    Visitor m_fill;
    Visitor m_tapped;
    std::function<Ref<Cell>()> m_make;
    /// The cell that was built to be measured; it becomes the first one shown.
    Ref<Cell> m_spare;
    std::optional<Size> m_cellSize;
    int m_columns = 1;
};

} // namespace game
