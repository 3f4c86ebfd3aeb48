/// An offer of the treasury, and the cell that shows it.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZHandBookCell;
class ZRichSprite;

/// The fragment type that splitting cards earns.
inline constexpr int kTreasuryCurrency = 6;

struct ZTreasuryExchange {
    ItemCount goods;
    ItemCount price;
    int timesExchanged = 0;
    int slot = 0;

    static ZTreasuryExchange parse(DataView offer);
};

class ZTreasuryCellDelegate : public virtual Trackable {
public:
    virtual void onTreasuryClick(const ZTreasuryExchange& offer) = 0;
};

/// A tap anywhere but on the exchange button opens the item's details.
class ZTreasuryCell : public ZTableViewCell {
public:
    ZTreasuryCell();

    void show(const ZTreasuryExchange& offer, ZTreasuryCellDelegate* delegate);

private:
    void onExchangeClick();
    void onDetailClick();

    ZTreasuryExchange m_offer;
    Weak<ZTreasuryCellDelegate> m_delegate;
    ZHandBookCell* m_icon = nullptr;

    Label* m_pName = nullptr;
    Button* m_pExchange = nullptr;
    ZRichSprite* m_pDIcon = nullptr;
    Label* m_pKnifeCoinNum = nullptr;
    Label* m_pDescTxt = nullptr;
    Node* m_pCardNode = nullptr;
    Label* m_pExNum = nullptr;
};

} // namespace game
