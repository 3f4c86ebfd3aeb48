/*
 * Draws a magic in a selection list and turns its two click events into a tap report or the detail
 * panel. Both clicks are ignored while the cell is hidden or being animated.
 */
#include "game/battle/cards/ZMagicSelectCell.h"

#include "game/battle/cards/ZMagicDetailInfo.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZMagicSelectCell> kRegistered;

} // namespace

ZMagicSelectCell::ZMagicSelectCell() {
    m_face.bind(*this);
    bindSlot(*this, "m_pMagicNode");
    bind("m_pName", m_pName);
    on("onMagicClick", &ZMagicSelectCell::onMagicClick);
    on("onShowDetailClick", &ZMagicSelectCell::onShowDetailClick);
    load("MagicSelect.ccbi");
    Face::placeName(*m_pName);
}

void ZMagicSelectCell::resetUI(bool) {
    // A locked or empty slot has its face and name left alone, and `showSlot` alone decides its
    // look.
    if (!isLocked() && isFilled()) {
        m_face.show(*this, true);
        m_pName->setString(record().name);
    }
    showSlot();
}

void ZMagicSelectCell::clear() {
    TappableMagic::clear();
    clearSlot();
}

void ZMagicSelectCell::onMagicClick() {
    if (takesTaps()) {
        reportTap(getTag());
    }
}

void ZMagicSelectCell::onShowDetailClick() {
    if (takesTaps()) {
        // The cell passes itself as the magic, so the panel can give it back through
        // `getOriMagic`.
        ZMagicDetailInfo::show(this, getTouchedDelegate(), true, getDetailWith());
    }
}

} // namespace game
