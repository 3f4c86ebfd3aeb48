/// The cards dealt for a colosseum tournament, revealed as a pack's are, with the count of draws and a paid draw again.
/// Leaving it leads to the deck windows.
#pragma once

#include "game/common/shop/ZCardReward10Wnd.h"
#include "game/modes/colosseum/PvpInfo.h"

namespace game {

class ZColosseumGetCard : public ZCardReward10Wnd, public ZCommonCellDelegate {
public:
    ZColosseumGetCard();
    static Ref<ZColosseumGetCard> create();
    /// In place of the window on top, or over it.
    static ZColosseumGetCard* ShowGetCard(_tHPVPInfo* record, bool replace);
    /// A purchase result of these items, in the order of purchases.
    static ShopBuyResult simulateShopBuy(std::vector<int> ids);

    _tHPVPInfo* getPvpInfo() const { return m_record; }
    void setPvpInfo(_tHPVPInfo* record) { m_record = record; }

    void resetUI() override;
    void onBackClick() override;

protected:
    void onContinueTryClick() override;

private:
    void onBtnOk();
    void onCellClick(ZTableViewCell* cell) override;
    void notifyMsg(ZDataRequest& request);

    Label* m_pDrawTimes = nullptr;
    Ref<_tHPVPInfo> m_record;
    bool m_isLeaving = false;
};

} // namespace game
