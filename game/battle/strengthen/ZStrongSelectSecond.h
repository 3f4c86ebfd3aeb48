/// The list in which materials are picked, with a preview of what they would make of the card, magic or technology.
#pragma once

#include "game/battle/select/ZSelectWindow.h"
#include "game/battle/strengthen/ExpGauge.h"

namespace game {

class ZStrongSelectSecond : public ZSelectWindow {
public:
    ZStrongSelectSecond();

    /// What is being strengthened. The header shows its name. Neither object is owned.
    void setFirstObj(ZUserObject* object);
    /// Receives the preview. Until the selection changes, it is shown as it was passed.
    void setNewObj(ZUserObject* object);
    /// Makes this a multiple selection of what stands in no deck and may be used up. Set the cell type first.
    void listMaterials();

    /// The experience that an owned card or magic gives as a material, and the coins that it sells for. Both are 0 for
    /// one that is not in the bag.
    static int getExpFromObj(int uid, bool isMagic);
    static int getMoneyFromObj(int uid, bool isMagic);
    /// Level by level. What is left at the maximum level is dropped.
    static void addExpToObj(ZUserObject& object, int exp);

protected:
    /// Runs after every tap on a cell or on the all-tick. Returns what the selection is worth.
    virtual int resetFirstObjByExp();

    void onCheckAllClick() override;
    void tableCellTouched(ZTableView* table, Node* cell) override;

    /// The name stands apart; the rest of the header lies in the parent of the level.
    Label* m_pFirstName = nullptr;
    Label* m_pFirstLevel = nullptr;

private:
    void resetFirstObj();

    ExpGauge m_gauge;
    Weak<ZUserObject> m_first;
    Weak<ZUserObject> m_new;
};

} // namespace game
