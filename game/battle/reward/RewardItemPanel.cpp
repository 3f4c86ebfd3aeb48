/*
 * Fills one page with an item won. show resolves a fragment to the card or magic it belongs to and
 * picks one of three ways to fill the page: card, magic or prop. The page can be filled again for
 * a later item, so each way sets the title, name, icon, scale, race picture and stars anew.
 */
#include "game/battle/reward/RewardItemPanel.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/Faces.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/model/ZUserMagic.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"

namespace game {
namespace {

const Registered<RewardItemPanel> kRegistered;

constexpr float kIconScale = 0.88F;

} // namespace

RewardItemPanel::RewardItemPanel() {
    bind("m_pBranch->title", m_pTitle);
    bind("m_pBranch->icon", m_pIcon);
    bind("m_pBranch->race", m_pRace);
    bind("m_pBranch->stars", m_pStars);
    bind("m_pBranch->frag", m_pFrag);
    bind("m_pBranch->name", m_pName);
    load("BattleRewardProp.ccbi", {"ui/ingame960.plist"});
    // The title is bound only once load has run, so its outline and shadow are set here.
    m_pTitle->setStroke(colors::kBlack, 1, 255);
    m_pTitle->setShadow(kTitleShadow, {0, -2}, 255);
}

void RewardItemPanel::show(ItemCount item) {
    // The type is asked of the item itself, while whole names what it is a part of. For a fragment
    // of a card, fragment is true and whole.type is Card, so showCard gets the card's id with the
    // count of fragments.
    const bool fragment = isFragment(ZGameConfig::getItemType(item.id));
    const WholeItem whole = wholeOf(item.id);
    m_pFrag->setVisible(fragment);
    if (whole.type == ItemType::Card) {
        showCard(whole.id, item.count, fragment);
    } else if (whole.type == ItemType::Magic) {
        showMagic(whole.id, item.count);
    } else {
        showProp(item);
    }
}

void RewardItemPanel::showCard(int cardId, int count, bool isFragment) {
    const ZCard& card = ZCard::cards[cardId];
    m_pTitle->setString(text(isFragment ? "ZBR_GOT_CFRAG" : "ZBR_GOT_CARD"));
    m_pName->setString(text(isFragment ? "ZBR_GOT_CFRAG_INFO" : "ZBR_GOT_CARD_INFO", card.stars, card.name, count));
    showPictured(card, ZUserCard::getIconSmall(cardId), ZUserCard::getRaceSmall(cardId));
}

void RewardItemPanel::showMagic(int magicId, int count) {
    // The entry of a magic is a sequence of records; the first gives the stars and the name, and
    // must exist.
    const ZMagic& magic = ZMagic::magics[magicId].front();
    m_pTitle->setString(text("ZBR_GOT_MAGIC"));
    m_pName->setString(text("ZBR_GOT_CARD_INFO", magic.stars, magic.name, count));
    showPictured(magic, ZUserMagic::getIconSmall(magicId), ZUserMagic::getRaceSmall(magicId));
}

void RewardItemPanel::showPictured(const ZKey& record, std::string_view picture, std::string_view raceFrame) {
    m_pIcon->setTextureBgThread(picture);
    // A fixed 0.88 / 2 = 0.44 is set before adjustScale, so the scale left by an earlier item has
    // no effect.
    m_pIcon->setScale(kIconScale / 2);
    ZUIHelper::adjustScale(m_pIcon, 2);
    showFrame(*m_pRace, raceFrame);
    m_pStars->setVisible(true);
    ZUIHelper::setStars(m_pStars, record.stars);
}

void RewardItemPanel::showProp(ItemCount item) {
    m_pTitle->setString(text("ZBR_GOT_PROP"));
    m_pName->setString(ZGameConfig::getItemNameAndCount(item));
    showFrame(*m_pIcon, ZGameConfig::getItemIcon(item.id));
    m_pIcon->setScale(kIconScale);
    showFrame(*m_pRace, ZGameConfig::getRaceIcon(item.id));
    m_pStars->setVisible(false);
}

} // namespace game
