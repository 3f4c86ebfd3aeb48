/// The mall's gift packs, which are bought one at a time.
#pragma once

#include "game/common/shop/ShopCommonWindow.h"
#include "game/foundation/config/ZCommodity.h"
#include "game/foundation/list/CellList.h"
#include "game/shop/mall/ZShopBuyDelegate.h"

namespace engine {
class Sprite;
}

namespace game {

class ZRichSprite;

class ZShopGiftCell : public ZTableViewCell {
public:
    ZShopGiftCell();

    /// Without a pack the cell is hidden.
    void resetUI(Ref<ZCommodity> pack, ZShopBuyDelegate* delegate);

private:
    void showConditions();

    Label* m_pTitle = nullptr;
    ZRichSprite* m_pMoneyIcon = nullptr;
    Label* m_pMoneyCount = nullptr;
    Label* m_pItemName = nullptr;
    /// The second child of each is its label.
    std::array<Node*, 2> m_pDesc{};
    Sprite* m_pbg = nullptr;

    Ref<ZCommodity> m_pack;
    Weak<ZShopBuyDelegate> m_delegate;
};

/// It shows the catalogue as the shop last received it.
class ZShopGift : public ShopCommonWindow, private ZShopBuyDelegate {
public:
    ZShopGift();

    void resetUI() override;

private:
    void onBuyItem(int id) override;
    void onBtnMoveClick(Node* arrow);

    /// Filled up with nulls.
    CellList<ZShopGiftCell, Ref<ZCommodity>> m_packs;
    int m_packCount = 0;
    Button* m_pBtnLeft = nullptr;
};

} // namespace game
