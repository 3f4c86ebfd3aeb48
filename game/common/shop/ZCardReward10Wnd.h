/// What a pack of several items held: the effect, then a grid of the items with the pack's gift.
#pragma once

#include "game/battle/draw/ZCardRewardCell.h"
#include "game/common/shop/Purchase.h"
#include "game/common/shop/ShopCommonWindow.h"
#include "game/foundation/list/CellList.h"

namespace game {

class ZCardReward10Wnd : public ShopCommonWindow {
public:
    /// A subclass with members of its own passes an empty name, binds them and calls `load`. Its layout may lack the
    /// gift and the summary.
    explicit ZCardReward10Wnd(std::string_view layout = "CardReward10.ccbi");
    void init() override;

    /// The catalogue item that was bought.
    void setItemId(int id) { m_itemId = id; }
    const ShopBuyResult& getResult() const { return m_result; }
    /// Plays the items in the order given; the grid then lists them by id.
    void reveal(ShopBuyResult result);

    void resetUI() override;

protected:
    virtual void onContinueTryClick() { buyAgain(this, m_itemId); }
    void onBtnSkipAnim() override;
    void onAnimationEnd() override;

    /// Gets the taps on the grid's cells, which otherwise open the items' details.
    ZCommonCellDelegate* m_cellDelegate = nullptr;

private:
    std::string describeRareItems() const;
    void showGift();

    CellList<ZCardRewardCell, int> m_cards;
    Node* m_pCardExtra = nullptr;
    Label* m_pRewardInfo = nullptr;
    Label* m_pExtraCount = nullptr;
    ZCardRewardCell* m_giftCell = nullptr;
    ShopBuyResult m_result;
    int m_itemId = 0;
};

} // namespace game
