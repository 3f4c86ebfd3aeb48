/*
 * Binds the portrait, the labels and the magic node from whichever layout it is given, for a
 * screen to fill.
 */
#include "game/battle/cards/ZHeroHeadCell.h"

#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZHeroHeadCell> kRegistered;

} // namespace

ZHeroHeadCell::ZHeroHeadCell(std::string_view layout) {
    bind("m_pIcon", m_pIcon);
    bind("m_pLevel", m_pLevel);
    bind("m_pName", m_pName);
    bind("m_pMagic", m_pMagic);
    load(layout);
}

} // namespace game
