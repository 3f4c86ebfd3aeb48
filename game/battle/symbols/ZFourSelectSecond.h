/// The list in which cards are picked as an offering to a technology, with its new level and the cost.
#pragma once

#include "game/battle/strengthen/ZStrongSelectSecond.h"
#include "game/battle/symbols/ZUserSymbol.h"

namespace game {

/// The cost is only shown: the server decides.
class ZFourSelectSecond : public ZStrongSelectSecond {
public:
    explicit ZFourSelectSecond(int technologyId);

private:
    int resetFirstObjByExp() override;
    void onOKClick() override;

    ZUserSymbol m_present;
    ZUserSymbol m_raised;
};

} // namespace game
