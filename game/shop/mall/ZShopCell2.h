/// One kind of pack in the shop, with a button to buy one and a button to buy ten.
#pragma once

#include "game/foundation/config/ZCommodity.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/shop/mall/ZShopBuyDelegate.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZShopCell2 : public ZTableViewCell {
public:
    /// The catalogue items for one pack and for ten.
    using Sides = std::array<Ref<ZCommodity>, 2>;

    ZShopCell2();

    void resetUI(const Sides& sides, ZShopBuyDelegate* delegate);

    Button* getBuyOneButton() const { return m_pBtn1[0]; }
    Sprite* getBackground() const { return m_pbg; }

private:
    void showDiscount(const ZCommodity& one);
    void showSaving(const ZCommodity& one, const ZCommodity& ten);
    void showInfo(const ZCommodity& one, const ZCommodity& ten);
    void onBtnClick(int tag);

    Label* m_pTitle = nullptr;
    std::array<ZRichSprite*, 2> m_pCoin{};
    std::array<Label*, 2> m_pPrice{};
    std::array<Button*, 2> m_pBtn1{};
    Node* m_pTenSaveIcon = nullptr;
    Label* m_pTenSaveLabel = nullptr;
    Node* m_pDisNode = nullptr;
    Label* m_pDisLabel = nullptr;
    Label* m_pInfo = nullptr;
    Sprite* m_pbg = nullptr;
    Node* m_pDescMask = nullptr;
    Node* m_pfirstGot = nullptr;
    Node* m_pFragReward = nullptr;
    Sprite* m_pStar = nullptr;

    Sides m_sides;
    Weak<ZShopBuyDelegate> m_delegate;
};

} // namespace game
