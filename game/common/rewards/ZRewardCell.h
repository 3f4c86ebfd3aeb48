/// The row of a reward list: the item's look, what it is for and how long it is kept.
#pragma once

#include "game/common/rewards/RewardItem.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZRewardCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    /// A subclass with members of its own passes an empty name, binds them and calls `load`.
    explicit ZRewardCell(std::string_view layout = "RewardCell.ccbi");

    const RewardItem& getItem() const { return m_item; }
    void setItem(const RewardItem& item);

    /// Nothing before an item is set.
    virtual void resetUI(bool backgroundLoad = false);

    /// Taps go to the table and the buttons.
    bool checkTouch(const Touch&) override { return false; }

private:
    bool drawLook(bool backgroundLoad);

    Sprite* m_pIcon = nullptr;
    ZRichSprite* m_pImgItem = nullptr;
    Sprite* m_pRace = nullptr;
    Sprite* m_pFrag = nullptr;
    Sprite* m_pIsGet = nullptr;
    Node* m_pProp = nullptr;
    Node* m_pItem = nullptr;
    Label* m_pTime = nullptr;
    Label* m_pReason = nullptr;
    Label* m_pContent = nullptr;

    RewardItem m_item;
    bool m_hasItem = false;
};

} // namespace game
