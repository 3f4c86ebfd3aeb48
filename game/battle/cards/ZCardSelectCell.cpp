/*
 * Draws a card cell whose look depends on the state of its slot. `resetUI` draws the card and its
 * numbers for an unlocked, filled slot, then updates the slot, the fragment mark and the
 * background in every case.
 */
#include "game/battle/cards/ZCardSelectCell.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/widgets/ZRichSprite.h"

namespace game {
namespace {

const Registered<ZCardSelectCell> kRegistered;

constexpr float kStarsX = 2;
constexpr float kNameY = 85;

} // namespace

// The base is told to bring no layout, because this class loads its own after the bindings are in
// place.
ZCardSelectCell::ZCardSelectCell() : ZCardBattleCell(WithoutLayout{}) {
    bindSlot(*this, "m_pCardNode");
    bind("m_pRound", m_pRound);
    bind("m_pLeader", m_pLeader);
    bind("m_pBg", m_pBg);
    on("onShowDetailClick", &ZCardSelectCell::onShowDetailClick);
    loadCard("CardSelect_1.ccbi");
}

void ZCardSelectCell::init() {
    ZCardBattleCell::init();
    getNodeStars()->setPositionX(kStarsX);
    getLabelName()->setPositionY(kNameY);
}

void ZCardSelectCell::resetUI(bool loadInBackground) {
    // `record()` is read inside this branch, where `isFilled` has made sure that there is a key
    // card.
    if (!isLocked() && isFilled()) {
        ZCardBattleCell::resetUI(loadInBackground);
        showNumber(*m_pRound, record().waitRounds);
        showNumber(*m_pLeader, getLeaded());
    }
    showSlot();
    getSpriteFrag()->setVisible(m_isFrag);
    m_pBg->setBlack(isLocked());
}

void ZCardSelectCell::clear() {
    ZCardBattleCell::clear();
    clearSlot();
    // The next user of the pooled cell would otherwise inherit the fragment mark.
    m_isFrag = false;
}

void ZCardSelectCell::onShowDetailClick() {
    ZWindow::playButtonSound();
    ZCardDetailInfo::show(this, getTouchedDelegate(), true, getDetailWith());
}

} // namespace game
