/// The VIP levels: the player's own and the gold to the next, and each level's privileges and gift.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/shop/vip/ZVipCell.h"

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

namespace game {

class ZVipMain : public ZWindow, public ZVipCellDelegate {
public:
    ZVipMain();
    void init() override;
    void resetUI(bool rewind);
    bool getHasReceive(int level) const;

    void onCellRcvClick(ZVipCell* cell) override;

private:
    void showLevels(DataView reply);
    void showClaimed(DataView reply);

    Label* m_pCurrVip = nullptr;
    Label* m_pGoldDelta = nullptr;
    Label* m_pCurrGold = nullptr;
    Label* m_pGoldPerc = nullptr;
    Label* m_pMaxLevelDesc = nullptr;
    Label* m_pDeltaDesc = nullptr;
    ProgressTimer* m_pVipPro = nullptr;
    CellList<ZVipCell, const ZVipConfig*> m_levels;
    std::vector<int> m_claimed;
};

} // namespace game
