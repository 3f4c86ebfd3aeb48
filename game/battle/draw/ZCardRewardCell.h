/// An item in the grid of what a pack or a draw held: the item's icon, with marks for rare items and for gifts.
#pragma once

#include "game/foundation/list/ZCommonCellDelegate.h"
#include "game/foundation/list/ZHandBookCell.h"

namespace game {

class ZCardRewardCell : public ZHandBookCell {
public:
    /// Of the grids that list such cells.
    static constexpr int kColumns = 5;
    static constexpr float kRowHeight = 80;

    ZCardRewardCell();

    /// A tap goes to the delegate, or without one opens the item's details.
    void setInfo(int itemId, bool isGift, ZCommonCellDelegate* delegate);
    void resetUI(bool backgroundLoad = false);

private:
    void onHandBookClick() override;

    Sprite* m_pFive = nullptr;
    Sprite* m_pSpecial = nullptr;
    Sprite* m_pReward = nullptr;
    Label* m_pSpeDesc = nullptr;
    Weak<ZCommonCellDelegate> m_delegate;
    bool m_isGift = false;
};

} // namespace game
