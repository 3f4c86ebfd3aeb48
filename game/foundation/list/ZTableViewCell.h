/// The base of list rows and other small views that are built from a layout of their own and reused.
#pragma once

#include "game/foundation/net/Listener.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/widgets/ZGrayObject.h"
#include "game/foundation/widgets/ZRGBObject.h"
#include "game/foundation/window/Build.h"
#include "platform/controls/TableView.h"
#include "platform/layout/LayoutOwner.h"

namespace game {

class ZTableViewCell : public TableCell, public ZRGBObject, public ZGrayObject, public LayoutOwner, public Listener {
public:
    ZTableViewCell() = default;
    /// For a cell without members. Any other binds them first and then calls `load`.
    explicit ZTableViewCell(std::string_view layout) { load(layout); }

    /// Run by `build`, after the constructor.
    virtual void init() {}
    /// Undoes what a former user may have done to the cell's look and place.
    virtual void clear();

    const std::string& getClass() const;
    bool isKindOf(std::string_view className) const { return className == getClass() || className == "ZTableViewCell"; }

    Node* getRootChild() const { return m_root; }
    /// The size of the layout's root.
    Size CellSize() const { return m_cellSize; }
    /// The sheets that the layout uses must be loaded.
    static Size GetCellSize(std::string_view layout);

    int getBaseTouchPriority() const { return m_baseTouchPriority; }
    /// Adds the priority to that of every layer in the cell, wrapping into the range of 1000 around it.
    void setBaseTouchPriority(int priority);

protected:
    /// Loads the sheets, which go with the cell, and reads the layout with its fonts and texts.
    /// An empty name reads nothing, for a base whose subclass brings the layout.
    Node* load(std::string_view layout, std::initializer_list<std::string_view> sheets = {});
    /// The layout alone, with its fonts and texts as written.
    Node* readNodeGraphFromFile(std::string_view layout);

private:
    ScopedSheets m_sheets;
    Ref<Node> m_root;
    Size m_cellSize;
    int m_baseTouchPriority = 0;
};

/// A cell with this base is asked first about a tap on it.
class ZTableCellCheckingTouch {
public:
    /// True when the cell has dealt with the tap, so that the table's delegate is not told.
    virtual bool checkTouch(const Touch& touch) = 0;

protected:
    ~ZTableCellCheckingTouch() = default;
};

} // namespace game
