/// The shop: the packs of the server's catalogue, for coins, gold and stones.
#pragma once

#include "game/common/shop/ShopCommonWindow.h"
#include "game/foundation/list/CellList.h"
#include "game/shop/mall/ZShopCell2.h"

namespace game {

/// It keeps its list up to date from the replies to the windows above it, too.
class ZShopMain : public ShopCommonWindow, private ZShopBuyDelegate {
public:
    ZShopMain();
    void init() override;

    void resetUI() override;
    void update(float dt) override { m_ticker.update(dt); }
    void didMoveToWindow(Node* window) override;

private:
    void onBuyItem(int id) override;
    void onAddMoneyClick();
    void showGoods();
    void showBuyResult(const Reply& reply);
    void startDueGuide();

    CellList<ZShopCell2, ZShopCell2::Sides> m_goods;
    Button* m_btnDebug = nullptr;
    bool m_isMeasured = false;
};

} // namespace game
