/// The icon of any item by its id: a card, a magic, a fragment of either, or a prop.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

/// The cell is 70 by 80 points: a frame of 60 around (35, 48), and the name below it. Nothing that is set shows before
/// `resetUI`.
class ZHandBookCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    /// A subclass with members of its own passes an empty name, binds them and calls `load`.
    explicit ZHandBookCell(std::string_view layout = "HandBookCell.ccbi");

    static ZHandBookCell* create() { return autorelease(build<ZHandBookCell>()); }
    /// Draws the item in the holder's cell, which is made on first need and opens the item's details on a tap.
    static ZHandBookCell* showIn(Node* holder, int itemId, bool showName = false);

    /// 0 is no item, and hides the cell.
    int getCellID() const { return m_cellId; }
    void setCellID(int itemId) { m_cellId = itemId; }
    void setInfo(int itemId, bool showName, bool showBg);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    void setShowName(bool show) { m_showName = show; }
    /// Only a prop can do without its frame and background.
    void setShowBg(bool show) { m_showBg = show; }
    /// Whether a tap opens the item's details instead of being reported by the table.
    void setEnableDefaultClick(bool enable) { m_defaultClick = enable; }

    void resetUI(bool backgroundLoad = false);
    void showCellDetailInfo() const;

    Label* getNameLabel() const { return m_pName; }
    Button* getButton() const { return m_pBtn; }
    Node* getStars() const { return m_pStars; }
    ZRichSprite* getCardIcon() const { return m_pIconCard; }

    bool checkTouch(const Touch& touch) override;

protected:
    virtual void onHandBookClick();

private:
    void drawName(std::string_view name);
    void drawProp();
    void drawCard(bool backgroundLoad);
    void drawRaceBackground(int race, bool visible);

    ZRichSprite* m_pRace = nullptr;
    ZRichSprite* m_pIconCard = nullptr;
    ZRichSprite* m_pIconProp = nullptr;
    Node* m_pStars = nullptr;
    Label* m_pName = nullptr;
    Button* m_pBtn = nullptr;
    Node* m_pCardNode = nullptr;
    Node* m_pLockNode = nullptr;
    Node* m_pSelected = nullptr;
    Node* m_pFrag = nullptr;
    Sprite* m_pRaceBg = nullptr;

    int m_cellId = 0;
    bool m_locked = false;
    bool m_selected = false;
    bool m_showName = true;
    bool m_showBg = true;
    bool m_defaultClick = false;
};

} // namespace game
