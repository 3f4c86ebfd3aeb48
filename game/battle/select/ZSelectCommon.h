/// The base of every window with a filterable, sortable list of owned cards or magics.
#pragma once

#include "game/battle/select/FilterBar.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class GuideScript;
class SelectSlot;
class ZTableViewCell;

/// A subclass binds its members, loads its layout, and rebuilds the shown uids in `updateShowingByType`.
/// The window is the touched delegate of its cells and ignores them: a tap on a cell comes to `tableCellTouched`.
class ZSelectCommon : public ZWindow,
                      public ZTableViewDataSource,
                      public ZTableViewDelegate,
                      public ZCardTouchedDelegate,
                      public ZMagicTouchedDelegate {
public:
    ~ZSelectCommon() override;

    void init() override;
    /// Here it redraws only the filter bar. The flag tells whether the list goes back to its start.
    virtual void resetUI(bool rewind);

    ZSelType getCellType() const { return m_cellType; }
    void setCellType(ZSelType type) { m_cellType = type; }
    bool listsMagics() const { return m_cellType == ZSelType::Magics; }

    /// The rows of the table, in their order.
    const Uids& getShownUIds() const { return m_shownUIds; }

protected:
    /// A pooled card or magic cell, by the three things that it is.
    struct ListCell {
        Ref<ZTableViewCell> node;
        SelectSlot* slot;
        ZUserObject* object;
    };

    ZSelectCommon();

    virtual void updateShowingByType(bool /*rewind*/) {}
    /// Orders by `m_order`.
    virtual void sortUIds(Uids& uids) const;
    /// Makes the candidates that pass the star and race filters the shown uids, sorted. It does not reload the table.
    void setShownFrom(Uids candidates);
    void adjustSelectForMagic() { m_filterBar.adjustForMagic(); }

    /// Asks the server for the cards or the magics, as the cell type says, when the player's list of them has changed.
    void refreshOwned() const;
    /// The card or the magic, as the cell type says. Null when the bag lacks it.
    ZUserObject* findObject(int uid) const { return findOwned(*m_bag, m_cellType, uid); }
    /// The cell for that place, loaded with its card or magic but not yet drawn. Beyond the list it is hidden.
    ListCell takeCell(ZTableView& table, int index);

    /// Adds a guide step that waits for a tap on a list cell, whose detail button is first taken out of the way.
    static GuideScript& guideToCell(GuideScript& script, int step, const SelectSlot& cell, Node* target);

    float cellHeightForTable(ZTableView*) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView*) override { return static_cast<int>(m_shownUIds.size()); }
    int numberOfCellsInRow(ZTableView*) override { return 5; }
    void tableCellTouched(ZTableView*, Node*) override {}
    void touchedEvent(ZUserCard*, int) override {}
    void touchedEvent(ZUserMagic*, int) override {}

    ZTableView* m_pCellTable = nullptr;
    FilterBar m_filterBar;
    Ref<ZUserBag> m_bag;
    ListFilter m_filter;
    SortOrder m_order;
    Uids m_shownUIds;

private:
    void onAllSelectClick();
    void onStarSelectClick(int stars);
    void onRaceSelectClick(int race);
    void onAttribSelectClick(int tag);

    ZSelType m_cellType = ZSelType::Cards;
};

/// The size of a card or magic in a list or a deck, measured once.
Size selectCellSize();

} // namespace game
