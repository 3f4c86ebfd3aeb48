/// The ladder's famous players, whose decks can be looked at.
#pragma once

#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class ZFamousWindow : public ZWindow {
public:
    ZFamousWindow();
    ~ZFamousWindow() override;
    void init() override;

private:
    void showFamous(DataView reply);

    CellList<ZLadderFamousCell, _tLadderInfo> m_famous;
};

} // namespace game
