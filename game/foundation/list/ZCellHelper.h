/// The pool of cells. A cell is free while only the pool holds it, and is never evicted.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace game {

/// Each class has one layout, so cells are pooled by class.
class ZCellHelper {
public:
    /// A free cell, cleared, or else a new one, which joins the pool.
    template <class T>
    static Ref<T> popCell() {
        if (ZTableViewCell* free = findFree(typeid(T))) {
            free->clear();
            return static_cast<T*>(free);
        }
        Ref<T> cell = build<T>();
        pushCell(cell);
        return cell;
    }

    static void pushCell(ZTableViewCell* cell);

    /// Clears the free cells, or all of them.
    static void recycle(bool all);
    /// Clears the outermost cells of a tree.
    static void recycle(Node* node);

private:
    static ZTableViewCell* findFree(const std::type_info& type);
};

} // namespace game
