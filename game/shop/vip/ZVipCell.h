/// One VIP level: its privileges and its one-time gift.
#pragma once

#include "game/foundation/config/ShopTables.h"
#include "game/foundation/list/ZTableViewCell.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;
class ZVipCell;

// Told when a gift is to be collected. The virtual base lets a class that is Trackable through
// another virtual path share a single Trackable part.
class ZVipCellDelegate : public virtual Trackable {
public:
    virtual void onCellRcvClick(ZVipCell* cell) = 0;
};

/// A money reward of the gift: the first two children of its node are an icon and a count.
class ZVipOtherCellNode {
public:
    void bindTo(Node* node);
    void setItemCount(int itemId, int count);
    void setVisible(bool visible);

private:
    // All three stay null until bindTo.
    Node* m_node = nullptr;
    ZRichSprite* m_icon = nullptr;
    Label* m_count = nullptr;
};

class ZVipCell : public ZTableViewCell {
public:
    ZVipCell();
    void init() override;

    const ZVipConfig* getCellItem() const { return m_item; }
    // Stores the bare pointer without owning it, so the entry must outlive its use here. With
    // null, resetUI leaves the cell as it is.
    void setCellItem(const ZVipConfig* item) { m_item = item; }
    int getHasReceive() const { return m_hasReceive; }
    // Any value but 0 counts as taken.
    void setHasReceive(int received) { m_hasReceive = received; }
    void setDelegate(ZVipCellDelegate* delegate) { m_delegate = delegate; }

    // Must follow the setters, since none of them redraws the cell.
    void resetUI();

private:
    void onBtnRcvClick();
    void onCardClick();
    void showGift(const ZVipConfig& level);

    Label* m_pTitle = nullptr;
    Label* m_pDesc = nullptr;
    Label* m_pRewardTitle = nullptr;
    Label* m_pCardDesc = nullptr;
    Node* m_pCardNode = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Sprite* m_pRace = nullptr;
    Node* m_pStars = nullptr;
    Node* m_pHasReceive = nullptr;
    Node* m_pbg = nullptr;
    Button* m_pBtn1 = nullptr;
    std::array<Node*, 2> m_pNodeOther{};
    // Wrappers of m_pNodeOther, index by index, bound in init.
    std::array<ZVipOtherCellNode, 2> m_others;

    const ZVipConfig* m_item = nullptr;
    int m_hasReceive = 0;
    // Tested before each call, as the cell may have no delegate.
    Weak<ZVipCellDelegate> m_delegate;
};

} // namespace game
