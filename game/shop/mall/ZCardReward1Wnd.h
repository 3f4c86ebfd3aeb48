/// What a pack of one item held: the effect, then the card in full.
#pragma once

#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/common/shop/PackOpening.h"
#include "game/foundation/ui/Funds.h"

namespace game {

class ZCardReward1Wnd : public ZCardDetailInfo, private ShopAnimationDelegate {
public:
    using ZCardDetailInfo::resetUI;

    ZCardReward1Wnd();
    ~ZCardReward1Wnd() override;
    void init() override;

    /// The catalogue item that was bought.
    void setItemId(int id) { m_itemId = id; }
    void reveal(int cardId);

    void resetUI(bool loadInBackground) override;

private:
    void notifyBuyPackage(const Reply& reply);
    void onAnimationEnd() override;

    Funds m_funds;
    PackOpening m_opening;
    int m_cardId = -1;
    int m_itemId = 0;
};

} // namespace game
