/*
 * Reads one treasury offer from the server's data and draws it in a list cell, with either its
 * price or a note in the price's place. The cell keeps a copy of the offer, and a tap on the
 * exchange button hands that copy to the delegate. Whether the player can pay is left to the
 * delegate, which also sends the request.
 */
#include "game/battle/split/ZTreasuryCell.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/window/TouchPriority.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZTreasuryCell> kRegistered;

constexpr float kPriceIconSide = 22;

} // namespace

ZTreasuryExchange ZTreasuryExchange::parse(DataView offer) {
    return {.goods = {offer["PropID"].asInt(), offer["Num"].asInt()},
            .price = {offer["MID"].asInt(), offer["MNum"].asInt()},
            .timesExchanged = offer["ExNum"].asInt(),
            .slot = offer["SlotID"].asInt()};
}

ZTreasuryCell::ZTreasuryCell() {
    bind("m_pName", m_pName);
    bind("m_pExchange", m_pExchange);
    bind("m_pDIcon", m_pDIcon);
    bind("m_pKnifeCoinNum", m_pKnifeCoinNum);
    bind("m_pDescTxt", m_pDescTxt);
    bind("m_pCardNode", m_pCardNode);
    bind("m_pExNum", m_pExNum);
    on("onExchangeClick", &ZTreasuryCell::onExchangeClick);
    on("onDetailClick", &ZTreasuryCell::onDetailClick);
    load("TreasuryCell.ccbi", {"ui/cardsplit960.plist"});
    // Has to follow load(): the constructor only names the member to be filled, and it is null
    // until then.
    m_pExchange->setTouchPriority(priority::kAboveList);
}

void ZTreasuryCell::show(const ZTreasuryExchange& offer, ZTreasuryCellDelegate* delegate) {
    m_offer = offer;
    m_delegate = delegate;
    m_pName->setString(ZGameConfig::getItemName(offer.goods.id));
    // The icon is kept because onDetailClick() opens the item's details through it.
    m_icon = ZHandBookCell::showIn(m_pCardNode, offer.goods.id);
    m_pExNum->setString(fmt::format("x{}", offer.goods.count));

    // One exchange uses the offer up: with ExNum 0 the price is shown, with 1 or more the note.
    // Both visibilities are set on each call, so a cell shown again with another offer keeps
    // nothing of the last state.
    const bool isAvailable = offer.timesExchanged == 0;
    m_pDIcon->getParent()->setVisible(isAvailable);
    m_pDescTxt->setVisible(!isAvailable);
    if (isAvailable) {
        showItemIcon(m_pDIcon, offer.price.id, kPriceIconSide);
        showNumber(*m_pKnifeCoinNum, offer.price.count);
    }
}

void ZTreasuryCell::onExchangeClick() {
    ZWindow::playButtonSound();
    // The reference is weak, so a tap after the delegate is gone does nothing.
    if (m_delegate) {
        m_delegate->onTreasuryClick(m_offer);
    }
}

void ZTreasuryCell::onDetailClick() {
    if (m_icon) {
        m_icon->showCellDetailInfo();
    }
}

} // namespace game
