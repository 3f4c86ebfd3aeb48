/*
 * Draws one item of a reward grid with marks on top that depend on its stars, its type and whether
 * it is a gift. `setInfo` stores these facts and `resetUI` reads them, so they are called in that
 * order.
 */
#include "game/battle/draw/ZCardRewardCell.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZCardRewardCell> kRegistered;

} // namespace

ZCardRewardCell::ZCardRewardCell() : ZHandBookCell("") {
    bind("m_pFive", m_pFive);
    bind("m_pSpecial", m_pSpecial);
    bind("m_pReward", m_pReward);
    bind("m_pSpeDesc", m_pSpeDesc);
    on("onBtnClick", &ZCardRewardCell::onHandBookClick);
    load("CardRewardCell.ccbi", {"ui/newshop960.plist"});
}

void ZCardRewardCell::setInfo(int itemId, bool isGift, ZCommonCellDelegate* delegate) {
    ZHandBookCell::setInfo(itemId, true, true);
    m_isGift = isGift;
    m_delegate = delegate;
}

void ZCardRewardCell::resetUI(bool backgroundLoad) {
    ZHandBookCell::resetUI(backgroundLoad);
    if (getCellID() < 1) {
        return;
    }
    const int stars = ZGameConfig::getItemStar(getCellID());
    const ItemType type = ZGameConfig::getItemType(getCellID());
    const bool isRare = stars >= 4;
    // Fragments are left out: a five-star fragment gets `m_pSpecial` but not this mark.
    m_pFive->setVisible(stars == 5 && (type == ItemType::Card || type == ItemType::Magic));
    m_pReward->setVisible(m_isGift);
    // A gift outranks rarity: a four-star gift shows `m_pReward` and the gift text, not
    // `m_pSpecial` and the star count. A three-star item that is no gift shows neither mark nor
    // text.
    m_pSpecial->setVisible(isRare && !m_isGift);
    m_pSpeDesc->setVisible(isRare || m_isGift);
    m_pSpeDesc->setString(m_isGift ? text("ZFRI_GIVE") : text("ZSHOP_N_STAR", stars));
}

void ZCardRewardCell::onHandBookClick() {
    if (m_delegate) {
        m_delegate->onCellClick(this);
    } else {
        showCellDetailInfo();
    }
}

} // namespace game
