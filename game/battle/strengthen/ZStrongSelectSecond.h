/// The list in which materials are picked, with a preview of what they would make of the card, magic or technology.
#pragma once

#include "game/battle/select/ZSelectWindow.h"
#include "game/foundation/model/ZUserObject.h"
#include "game/foundation/widgets/ZProgressTimer.h"

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZStrongSelectSecond : public ZSelectWindow {
public:
    ZStrongSelectSecond();

    /// What is being strengthened. The header shows its name.
    void setFirstObj(ZUserObject* object);
    /// Receives the preview. Until the selection changes, it is shown as it was passed.
    void setNewObj(ZUserObject* object);

    /// The experience that an owned card or magic gives as a material, and the coins that it sells for. Both are 0 for
    /// one that is not in the bag.
    static int getExpFromObj(int uid, bool isMagic);
    static int getMoneyFromObj(int uid, bool isMagic);
    /// Level by level. What is left at the maximum level is dropped.
    static void addExpToObj(ZUserObject& object, int exp);

protected:
    /// Runs after every tap on a cell or on the all-tick. Returns what the selection is worth.
    virtual int resetFirstObjByExp();

    /// The name stands apart; the other members lie in the parent of the level.
    Label* m_pFirstName = nullptr;
    Label* m_pFirstLevel = nullptr;
};

} // namespace game
