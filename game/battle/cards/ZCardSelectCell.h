/// A card in a list to choose from or in a slot of a deck, 74 x 98. It is pooled.
#pragma once

#include "game/battle/cards/SelectSlot.h"
#include "game/battle/cards/ZCardBattleCell.h"

namespace game {

class ZCardSelectCell : public ZCardBattleCell, public SelectSlot {
public:
    using ZCardBattleCell::resetUI;

    ZCardSelectCell();

    void init() override;
    void clear() override;
    void resetUI(bool loadInBackground) override;
    void onShowDetailClick();

    /// Whether the cell stands for fragments of its card.
    bool isFrag() const { return m_isFrag; }
    void setFrag(bool isFrag) { m_isFrag = isFrag; }

    Label* getLabelRound() const { return m_pRound; }
    Label* getLabelLeader() const { return m_pLeader; }

private:
    bool isFilled() const override { return getKeyCard() != nullptr; }

    Label* m_pRound = nullptr;
    Label* m_pLeader = nullptr;
    ZRichSprite* m_pBg = nullptr;
    bool m_isFrag = false;
};

} // namespace game
