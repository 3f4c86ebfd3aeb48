/*
 * Fills a large card face for one item id from the game's config: a name, an icon, a race picture
 * and a mark for fragments. The constructor binds the members and loads the layout, and `resetUI`
 * can then be called for an item.
 */
#include "game/battle/draw/ZCardShopAnimCell.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/Faces.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/ui/Pictures.h"

namespace game {
namespace {

const Registered<ZCardShopAnimCell> kRegistered;

} // namespace

ZCardShopAnimCell::ZCardShopAnimCell() {
    bind("m_pName", m_pName);
    bindPicture(*this, "m_pIcon", m_pIcon);
    bindPicture(*this, "m_pRace", m_pRace);
    bind("m_pFrag", m_pFrag);
    load("CardShop.ccbi");
    // `m_pName` is null until `load` has filled the bound members, so the stroke comes last.
    m_pName->setStroke(colors::kWhite, 2, 255);
}

void ZCardShopAnimCell::resetUI(int itemId) {
    if (itemId <= 0) {
        return;
    }
    const ItemType type = ZGameConfig::getItemType(itemId);
    m_pFrag->setVisible(isFragment(type));
    m_pName->setString(ZGameConfig::getItemName(itemId));
    showPicture(*m_pIcon, ZGameConfig::getItemIconLarge(itemId), false);
    showPicture(*m_pRace, ZGameConfig::getRaceIconLarge(itemId), false);
}

} // namespace game
