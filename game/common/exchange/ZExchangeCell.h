/// One offer of the exchange grids: a ladder reward, a card made of fragments, a temple item, or a guild-shop good.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "platform/core/Weak.h"

#include <any>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZExchangeCell;
class ZRichSprite;

/// Is not owned: the cell holds it weakly.
class ZExchangeCellDelegate : public virtual Trackable {
public:
    virtual void onExchangeClick(ZExchangeCell* /*cell*/) {}
};

/// A tap on the exchange button goes to the delegate; a tap elsewhere opens the details of what is offered.
class ZExchangeCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    enum Type { kLadderReward = 1, kFragments = 2, kTemple = 3, kGuildShop = 4 };

    /// A subclass with members of its own passes an empty name, binds them and calls `load`.
    explicit ZExchangeCell(std::string_view layout = "ExchangeCell.ccbi");
    static ZExchangeCell* create() { return autorelease(build<ZExchangeCell>()); }
    void init() override;

    int getCellType() const { return m_cellType; }
    void setCellType(int type) { m_cellType = type; }
    /// The record of the list, which outlives the cell's use of it: a `ZPvpExchange` for a ladder reward, a
    /// `ZFragExchange` for fragments, a `ZExchange::Item` for the temple.
    template <class Record>
    void setCellItem(const Record* record) {
        m_item = record ? std::any(record) : std::any();
    }
    /// Null when no record of that kind is bound.
    template <class Record>
    const Record* getCellItem() const {
        const auto* record = std::any_cast<const Record*>(&m_item);
        return record ? *record : nullptr;
    }
    bool hasCellItem() const { return m_item.has_value(); }
    ZExchangeCellDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZExchangeCellDelegate* delegate) { m_delegate = delegate; }

    /// Draws the bound record; nothing when none is bound.
    virtual void resetUI(bool backgroundLoad);

    bool checkTouch(const Touch& touch) override;
    void onBtnClick();
    void onDetailClick();

protected:
    /// The item whose details a tap shows; 0 for none.
    virtual int detailId() const;
    /// The icon with its race frame and stars, for a card or a magic; the bare frame of anything else.
    void showItem(int itemId, bool backgroundLoad);
    /// What is held against what is needed, in the colours of enough and of too few; the key formats the first.
    void showCounts(int have, int need, std::string_view haveKey);

    ZRichSprite* m_pDIcon = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pScoreNeed = nullptr;
    Label* m_pSCount = nullptr;
    Label* m_pCCount = nullptr;
    Label* m_pDescTxt = nullptr;
    Button* m_pBtn1 = nullptr;
    Node* m_pCardNode = nullptr;
    Node* m_pDesc = nullptr;
    Node* m_pStars = nullptr;
    Sprite* m_pFragMask = nullptr;
    Sprite* m_pRace = nullptr;
    Sprite* m_pStone = nullptr;
    Sprite* m_pRaceBg = nullptr;

private:
    void drawLadderReward(bool backgroundLoad);
    void drawFragments(bool backgroundLoad);
    void drawTemple(bool backgroundLoad);

    int m_cellType = 0;
    std::any m_item;
    Weak<ZExchangeCellDelegate> m_delegate;
};

} // namespace game
