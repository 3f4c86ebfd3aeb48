/*
 * Implements the lane's card cell, which adds a name, awakening marks and a click button to the
 * tappable card. A battle may attach its root child to an animated character, which the cell
 * remembers weakly. Both clearing and destruction undo that attachment.
 */
#include "game/battle/cards/ZCardBattleCell.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/widgets/ZTransformNode.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

const Registered<ZCardBattleCell> kRegistered;

/// Ahead of the lane, which scrolls.
constexpr int kClickPriority = -200;

} // namespace

// Binds without reading a layout, so that a subclass can add its own names before loadCard reads
// one.
ZCardBattleCell::ZCardBattleCell(WithoutLayout) {
    bind("m_pName", m_pName);
    bind("m_pBtnClick", m_pBtnClick);
    bind("m_pFrag", m_pFrag);
    m_awakening.bind(*this);
}

ZCardBattleCell::ZCardBattleCell() : ZCardBattleCell(WithoutLayout{}) {
    loadCard("CardBattle_1.ccbi");
    // The button pointer is usable only after loadCard has read the layout.
    m_pBtnClick->setTouchPriority(kClickPriority);
}

ZCardBattleCell::~ZCardBattleCell() {
    detachFromRootAnim();
}

void ZCardBattleCell::loadCard(std::string_view layout) {
    load(layout);
    m_pName->setStroke(colors::kBlack, 0.5F, 255);
}

void ZCardBattleCell::init() {
    Face::placeName(*m_pName);
}

void ZCardBattleCell::resetUI(bool loadInBackground) {
    showFace(loadInBackground);
    m_pName->setString(record().name);
    m_awakening.show(*this);
}

zolta_animation::ZtCharaInst* ZCardBattleCell::getRootAnim() const {
    // The cast holds because setRootAnim, which takes this very type, is the one place that stores
    // a character.
    return static_cast<zolta_animation::ZtCharaInst*>(m_rootAnim.get());
}

void ZCardBattleCell::setRootAnim(zolta_animation::ZtCharaInst* character) {
    m_rootAnim = character;
}

void ZCardBattleCell::detachFromRootAnim() {
    if (auto* character = getRootAnim()) {
        character->unattach(getRootChild());
    }
}

void ZCardBattleCell::clear() {
    TappableCard::clear();
    // Detaching reads m_rootAnim, so it must come before the exchange below empties it.
    detachFromRootAnim();
    if (Node* character = std::exchange(m_rootAnim, nullptr)) {
        character->removeFromParent();
    }
    m_pFrag->setVisible(false);
    if (auto* bent = dynamic_cast<ZTransformNode*>(getRootChild())) {
        // A transform left by the last battle would otherwise distort the next card.
        bent->setTransform({});
    }
}

} // namespace game
