/*
 * Fills the labels, bar and head picture at the top of the city from a player's data. The object
 * owns no nodes: bindTo registers its pointers with the owner of the layout, which sets them as it
 * loads. So bindTo comes before the load, and applyStyle and show come after it. Calling show
 * again overwrites all the values, which is how the header follows a change of the player.
 */
#include "game/account/city/CityHeader.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/controls/Button.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/TextureCache.h"

#include <fmt/format.h>

namespace game {

void CityHeader::bindTo(LayoutOwner& owner) {
    bindPicture(owner, "m_pIcon", m_pIcon);
    owner.bind("m_pName", m_pName);
    owner.bind("m_pLevel", m_pLevel);
    owner.bind("m_pExp", m_pExp);
    owner.bind("m_pExpLine", m_pExpLine);
    owner.bind("m_pVip", m_pVip);
    owner.bind("m_pCoin", m_pCoin);
    owner.bind("m_pGold", m_pGold);
    owner.bind("m_pActive", m_pActive);
}

// Static, because the city also uses it for the chat lines, which are no part of the header.
void CityHeader::addShadow(ZRichLabelTTF* label) {
    label->setShadow(colors::kBlack, {1, -1}, 255);
}

void CityHeader::applyStyle() {
    m_pIcon->setMask(textureCache().load("zjm_mask.png"));
    m_pLevel->setStroke(colors::kBlack, 1, 255);
    for (ZRichLabelTTF* amount : {m_pCoin, m_pGold, m_pActive}) {
        addShadow(amount);
    }
}

void CityHeader::show(const ZPlayer& player) {
    showHead(m_pIcon, player.getIconID(), false);
    m_pName->setString(player.getName());
    m_pLevel->setString(fmt::format("Lv{}", player.getLevel()));
    m_pExp->setString(player.getExpStr());
    m_pExpLine->setPercentage(player.getExpPercentage());
    // The level is padded to a width of two, so 5 becomes a space and a 5 while 12 stays as it is.
    ZUIHelper::setButtonString(fmt::format("{:2}", player.getVIP()), m_pVip);

    const ZUserBag& bag = *player.getBag();
    showNumber(*m_pCoin, bag.getCoin());
    showNumber(*m_pGold, bag.getGold());
    // Current and maximum energy are joined without clamping: 35 of 60 reads 35/60.
    m_pActive->setString(fmt::format("{}/{}", bag.getActive(), bag.getMaxActive()));
}

} // namespace game
