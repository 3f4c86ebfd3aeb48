/// A card in a battle's waiting row or grave, or in the deck editor's strip, 62 x 62. It is pooled.
#pragma once

#include "game/battle/cards/TappableCard.h"

namespace game {

class ZCardWaitCell : public TappableCard {
public:
    using TappableCard::resetUI;

    ZCardWaitCell();

    void clear() override;
    void resetUI(bool loadInBackground) override;
    std::string getIcon() const override { return getIconSmall(record().id); }
    std::string getRaceIcon() const override { return getRaceSmall(record().id); }

    bool isLock() const { return m_isLock; }
    void setLock(bool isLock) { m_isLock = isLock; }
    /// A node that a screen pairs with this cell.
    Node* getAssociate() const { return m_associate; }
    void setAssociate(Node* node) { m_associate = node; }

    Label* getLabelRound() const { return m_pRound; }
    /// Holds all the numbers.
    Node* getInfoNode() const { return m_pInfoNode; }

private:
    Label* m_pRound = nullptr;
    Node* m_pCardNode = nullptr;
    Node* m_pLockNode = nullptr;
    Node* m_pInfoNode = nullptr;
    Sprite* m_pLock = nullptr;
    ZRichSprite* m_pBg = nullptr;
    Weak<Node> m_associate;
    bool m_isLock = false;
};

} // namespace game
