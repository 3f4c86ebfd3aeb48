/*
 * Draws a small card cell as a card, an empty place or a locked place, and puts the pooled cell
 * back to its starting state in `clear`.
 */
#include "game/battle/cards/ZCardWaitCell.h"

#include "game/foundation/text/Numerals.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZCardWaitCell> kRegistered;

} // namespace

ZCardWaitCell::ZCardWaitCell() {
    bind("m_pRound", m_pRound);
    bind("m_pCardNode", m_pCardNode);
    bind("m_pLockNode", m_pLockNode);
    bind("m_pInfoNode", m_pInfoNode);
    bind("m_pLock", m_pLock);
    bind("m_pBg", m_pBg);
    load("CardWait_1.ccbi");
}

void ZCardWaitCell::resetUI(bool loadInBackground) {
    // An unlocked cell without a card also shows the lock node, but with the lock itself hidden,
    // which makes it an empty place.
    const bool showsCard = !m_isLock && getKeyCard();
    m_pCardNode->setVisible(showsCard);
    m_pLockNode->setVisible(!showsCard);
    m_pLock->setVisible(m_isLock);
    m_pBg->setBlack(m_isLock);
    if (!getKeyCard()) {
        return;
    }
    // In battle the round that was set on the cell is kept. Elsewhere it starts from the card's
    // record.
    if (!isInBattle()) {
        setRound(record().waitRounds);
    }
    showFace(loadInBackground);
    showNumber(*m_pRound, getRound());
}

void ZCardWaitCell::clear() {
    TappableCard::clear();
    setInBattle(false);
    m_associate = nullptr;
    m_isLock = false;
    m_pInfoNode->setVisible(true);
}

} // namespace game
