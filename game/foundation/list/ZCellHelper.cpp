/*
 * Keeps built cells in one process-wide map, listed by their dynamic class, and judges by
 * reference counts alone which of them can be lent again. Nobody hands a cell back: it becomes
 * free when the last holder outside the pool lets go, and `popCell` clears it before its next use.
 */
#include "game/foundation/list/ZCellHelper.h"

#include "game/foundation/Hooks.h"
#include "platform/core/Singleton.h"

#include <typeindex>
#include <unordered_map>

namespace game {
namespace {

struct CellCache : std::unordered_map<std::type_index, std::vector<Ref<ZTableViewCell>>> {};

bool isFree(const Ref<ZTableViewCell>& cell) {
    return cell->getReferenceCount() == 1;
}

const hooks::Answer kRecycling(hooks::recycleCells, [] { ZCellHelper::recycle(false); });

} // namespace

ZTableViewCell* ZCellHelper::findFree(const std::type_info& type) {
    const auto& cells = immortal<CellCache>()[type];
    const auto found = std::ranges::find_if(cells, isFree);
    return found != cells.end() ? found->get() : nullptr;
}

// Taking `typeid` of the object, not of the pointer, files a subclass under its own class. A cell
// is listed once at most: a second entry would hold its count at 2, and `isFree` would never be
// true for it.
void ZCellHelper::pushCell(ZTableViewCell* cell) {
    auto& cells = immortal<CellCache>()[typeid(*cell)];
    if (std::ranges::find(cells, cell, &Ref<ZTableViewCell>::get) == cells.end()) {
        cells.emplace_back(cell);
    }
}

void ZCellHelper::recycle(bool all) {
    for (const auto& [type, cells] : immortal<CellCache>()) {
        for (const auto& cell : cells) {
            if (all || isFree(cell)) {
                cell->clear();
            }
        }
    }
}

// The walk stops at a cell, so whatever is nested in that cell is left to its own `clear`. A null
// node is ignored.
void ZCellHelper::recycle(Node* node) {
    if (auto* cell = dynamic_cast<ZTableViewCell*>(node)) {
        cell->clear();
    } else if (node) {
        for (const auto& child : node->getChildren()) {
            recycle(child.get());
        }
    }
}

} // namespace game
