/*
 * Loads the full-size card and magic cells and fills their faces from the object that each cell
 * itself is; a card also shows its numbers.
 */
#include "game/battle/cards/DetailCells.h"

namespace game {
namespace {

const Registered<ZCardDetailCell> kCardRegistered;
const Registered<ZMagicDetailCell> kMagicRegistered;

} // namespace

ZCardDetailCell::ZCardDetailCell() {
    m_face.bind(*this);
    m_numbers.bind(*this);
    load("CardDetail1.ccbi");
    // Follows load(), since it arranges nodes of the loaded layout.
    m_face.arrange(LargeFace::kCardNameX);
}

void ZCardDetailCell::resetUI(bool) {
    m_face.show(*this);
    m_numbers.show(*this);
}

ZMagicDetailCell::ZMagicDetailCell() {
    m_face.bind(*this);
    load("MagicDetail.ccbi");
    m_face.arrange(LargeFace::kMagicNameX);
}

} // namespace game
