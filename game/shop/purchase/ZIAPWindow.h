/// The store's gold packages, the special offer that is sold once, and the reward of the first purchase.
#pragma once

#include "game/foundation/manager/ZIAPManager.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/window/ZWindow.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZHandBookCell;
class ZRichSprite;

/// One package node of the layout, whose children are found by their place.
struct IAPCell {
    void initFromNode(Node* node);
    /// Remembered until a node is bound.
    void setVisible(bool visible);
    void setItem(ZIAPItem* product);

    bool bound = false;
    bool visible = true;
    Node* node = nullptr;
    Sprite* icon = nullptr;
    Label* gold = nullptr;
    Label* bonus = nullptr;
    std::array<Node*, 2> firstMarks{};
    Button* buy = nullptr;
    Label* title = nullptr;
    Ref<ZIAPItem> product;
};

/// It listens to the purchase manager while it lives.
class ZIAPWindow : public ZWindow, public ZIAPDelegate {
public:
    static constexpr int kSpecialOffer = 10;
    static constexpr std::size_t kPackages = 6;

    ZIAPWindow();
    ~ZIAPWindow() override;
    void init() override;
    void resetUI(bool rewind = false);

    void onBackClick() override;

    void receiveIAPListFromAppleWithInvalidateProductArray(DataView products) override;
    void onIAPErrorWithCode(int code, std::string_view message) override;
    void onIAPPurchaseFinished(int code, std::string_view key) override;

private:
    void initList();
    void showFunds();
    void showSpecialOffer();
    void showFirstReward();
    void onBuyClick(Node* sender);
    void onHuanGouClick();
    void onRewardNodeClick();
    void showError();

    std::array<Node*, kPackages> m_pNodes{};
    Funds m_funds;
    Node* m_pExchange = nullptr;
    Label* m_pExchangePrice = nullptr;
    Label* m_pExchangeCount = nullptr;
    Button* m_pBtnHuangou = nullptr;
    Node* m_pRewardNode = nullptr;
    Node* m_pRCardNode = nullptr;
    Label* m_pRCardName = nullptr;
    ZRichSprite* m_pRMoneyIcon = nullptr;
    Label* m_pRMoneyCount = nullptr;

    std::array<IAPCell, kPackages> m_cells;
    std::vector<Ref<ZIAPItem>> m_products;
    Ref<ZIAPItem> m_special;
    ZHandBookCell* m_rewardCard = nullptr;
    std::string m_error;
};

} // namespace game
