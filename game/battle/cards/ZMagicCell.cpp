/*
 * Shows a magic slot as locked, filled or empty, and passes on taps while it is visible and
 * unlocked.
 */
#include "game/battle/cards/ZMagicCell.h"

#include "game/foundation/ui/Pictures.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZMagicCell> kRegistered;

} // namespace

ZMagicCell::ZMagicCell() {
    bindPicture(*this, "m_pMagicIcon", m_face.icon);
    bind("m_pLevel", m_face.level);
    bind("m_pStars", m_face.stars);
    bind("m_pMagicNode", m_pMagicNode);
    bind("m_pLockNode", m_pLockNode);
    bind("m_pInfoNode", m_pInfoNode);
    bind("m_pLock", m_pLock);
    bind("m_pLockInfo", m_pLockInfo);
    on("onClick", &ZMagicCell::onClick);
    load("MagicCell.ccbi");
}

void ZMagicCell::resetUI(bool) {
    // The two nodes are not opposites: an unlocked slot without a magic hides both. A locked slot
    // that holds a magic still has its face updated below, though the node stays hidden.
    m_pMagicNode->setVisible(!m_isLock && getKeyMagic());
    m_pLockNode->setVisible(m_isLock);
    m_pLock->setVisible(m_isLock);
    m_pLockInfo->setString(m_isLock ? m_lockInfo : "");
    if (getKeyMagic()) {
        m_face.show(*this, false);
    }
}

void ZMagicCell::clear() {
    TappableMagic::clear();
    m_isLock = false;
    m_lockInfo.clear();
    // `getInfoNode` lets a user of the cell hide the numbers, so they are shown again for the next
    // one.
    m_pInfoNode->setVisible(true);
}

void ZMagicCell::onClick() {
    if (isVisible() && !m_isLock) {
        reportTap(getTouchedTag());
    }
}

} // namespace game
