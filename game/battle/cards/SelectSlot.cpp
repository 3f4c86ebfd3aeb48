/*
 * Binds the nodes of a selection cell and derives their visibility from its stored state and from
 * whether the subclass reports it filled.
 */
#include "game/battle/cards/SelectSlot.h"

#include "platform/controls/Button.h"
#include "platform/text/Label.h"

namespace game {

void SelectSlot::bindSlot(LayoutOwner& owner, std::string_view contentName) {
    owner.bind(contentName, m_pContent);
    owner.bind("m_pSelectNode", m_pSelectNode);
    owner.bind("m_pLockNode", m_pLockNode);
    owner.bind("m_pLock", m_pLock);
    owner.bind("m_pLockInfo", m_pLockInfo);
    owner.bind("m_pCheck", m_pCheck);
    owner.bind("m_pDetailBtn", m_pDetailBtn);
}

void SelectSlot::showSlot() {
    // Locking hides the content even of a filled slot. An unlocked empty slot shows the select
    // node in a list, but the lock node in a deck.
    m_pContent->setVisible(!isLocked() && isFilled());
    m_pSelectNode->setVisible(!isLocked() && isInSelected() && !isFilled());
    m_pLockNode->setVisible(!isInSelected() && !isFilled());
    m_pLock->setVisible(isLocked());
    m_pLockInfo->setString(isLocked() ? getLockInfo() : "");
    m_pDetailBtn->setVisible(isInSelected());
    m_pCheck->setVisible(isInSelected() && isSelected());
}

bool SelectSlot::checkTouch(const Touch& touch) {
    // The detail button is visible on an empty list cell too, so the filled test keeps a touch
    // there from counting as a detail tap.
    return isFilled() && m_pDetailBtn->isVisible() && m_pDetailBtn->isTouchInside(touch);
}

} // namespace game
