/*
 * Draws the face and strength of a card cell, answers taps on it and empties it for reuse. The
 * constructor just binds; a subclass reads the layout before anything is shown.
 */
#include "game/battle/cards/TappableCard.h"

#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/foundation/widgets/ZRichSprite.h"

namespace game {

TappableCard::TappableCard() {
    m_face.bind(*this);
    m_strength.bind(*this);
    bind("m_pBuffNode", m_pBuffNode);
    on("onCardClick", &TappableCard::onCardClick);
}

void TappableCard::showFace(bool inBackground) {
    m_face.show(*this, inBackground);
    m_strength.show(*this);
}

void TappableCard::clear() {
    ZTableViewCell::clear();
    clearCard();
    m_face.icon->setTexture(nullptr);
    m_strength.whiten();
    // Effects left on this node would otherwise appear on the next card shown in the cell.
    m_pBuffNode->removeAllChildren();
}

void TappableCard::onCardClick() {
    // Taps are ignored while the cell is hidden or being animated.
    if (!isVisible() || isAnimaing()) {
        return;
    }
    if (ZCardTouchedDelegate* delegate = getTouchedDelegate()) {
        delegate->touchedEvent(this, getTouchedTag());
    } else {
        ZCardDetailInfo::show(this);
    }
}

} // namespace game
