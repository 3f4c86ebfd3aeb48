/// The base of the small and middle-sized card cells: a cell that is a card, can be flown about and can be tapped.
#pragma once

#include "game/battle/cards/Faces.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/tween/ZAnimaCommand.h"

namespace game {

/// Load a card with `setUserCard`, then call `resetUI`: with true the picture comes through the texture worker.
/// A tap goes to the card's touched delegate, or without one opens the detail panel.
class TappableCard : public ZTableViewCell, public ZUserBattleCard, public ZAnimaObject {
public:
    using ZUserObject::resetUI;

    void clear() override;
    void onCardClick();

    ZRichSprite* getSpriteIcon() const { return m_face.icon; }
    Sprite* getSpriteRace() const { return m_face.race; }
    Label* getLabelLevel() const { return m_face.level; }
    Node* getNodeStars() const { return m_face.stars; }
    Label* getLabelAttack() const { return m_strength.attack; }
    Label* getLabelHP() const { return m_strength.hp; }
    /// Holds the battle's looping effects, and is as large as the cell.
    Node* getBuffNode() const { return m_pBuffNode; }

protected:
    TappableCard();

    void showFace(bool inBackground);

private:
    Face m_face;
    Strength m_strength;
    Node* m_pBuffNode = nullptr;
};

} // namespace game
