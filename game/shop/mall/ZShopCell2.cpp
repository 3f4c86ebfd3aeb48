/*
 * Draws one cell of the mall that offers the same goods in two sizes, side 0 for one and side 1
 * for ten. resetUI stores both sides and the delegate, then fills the cell, taking the name,
 * pictures and discount from side 0. A click reports the id of the chosen side to the delegate,
 * which does the buying.
 */
#include "game/shop/mall/ZShopCell2.h"

#include "game/common/shop/ShopCommonWindow.h"
#include "game/foundation/config/Table.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"
#include "platform/text/Utf8.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZShopCell2> kRegistered;

/// Catalogue types.
constexpr int kPlainPack = 1;
constexpr int kFirstBonusPack = 2;
constexpr int kPremiumPack = 3;

constexpr float kTitleShift = -10;
constexpr float kCoinSide = 20;
constexpr std::size_t kMaxInfoBytes = 1019;

} // namespace

ZShopCell2::ZShopCell2() {
    bind("m_pTitle", m_pTitle);
    bindByTag("m_pCoin", m_pCoin);
    bindByTag("m_pPrice", m_pPrice);
    bindByTag("m_pBtn1", m_pBtn1);
    bind("m_pTenSaveIcon", m_pTenSaveIcon);
    bind("m_pTenSaveLabel", m_pTenSaveLabel);
    bind("m_pDisNode", m_pDisNode);
    bind("m_pDisLabel", m_pDisLabel);
    bind("m_pInfo", m_pInfo);
    bind("m_pbg", m_pbg);
    bind("m_pDescMask", m_pDescMask);
    bind("m_pfirstGot", m_pfirstGot);
    bind("m_pFragReward", m_pFragReward);
    bind("m_pStar", m_pStar);
    on("onBtnClick", &ZShopCell2::onBtnClick);
    load("ShopCell2.ccbi", {ShopCommonWindow::kSheet});
    // Done once at construction; in resetUI the shift would add up each time the cell is reused.
    m_pTitle->setPositionX(m_pTitle->getPosition().x + kTitleShift);
}

void ZShopCell2::resetUI(const Sides& sides, ZShopBuyDelegate* delegate) {
    m_sides = sides;
    m_delegate = delegate;
    // Both sides are needed, since the saving and the description compare or join them. If one is
    // missing, the buttons are disabled and the rest of the cell is left as it was.
    const bool isComplete = sides[0] && sides[1];
    for (Button* button : m_pBtn1) {
        button->setEnabled(isComplete);
    }
    if (!isComplete) {
        return;
    }
    const ZCommodity& one = *sides[0];
    const ZCommodity& ten = *sides[1];
    showFrame(*m_pbg, one.image);
    showFrame(*m_pStar, one.type == kPlainPack     ? "sc_card1.png"
                        : one.type == kPremiumPack ? "sc_card3.png"
                                                   : "sc_card2.png");
    m_pTitle->setString(one.name);
    for (std::size_t side = 0; side < sides.size(); ++side) {
        m_pPrice[side]->setString(fmt::format("x{}", sides[side]->price));
        showItemIcon(m_pCoin[side], one.coinType, kCoinSide);
    }
    showDiscount(one);
    showSaving(one, ten);
    showInfo(one, ten);
    m_pfirstGot->setVisible(ten.type == kFirstBonusPack && !ten.hasBuy);
}

void ZShopCell2::showDiscount(const ZCommodity& one) {
    m_pDisNode->setVisible(one.canDiscount >= 1);
    // The server gives the per cent that is paid; the badge shows tenths.
    m_pDisLabel->setString(one.discount % 10 == 0 ? text("ZSHOP_DISCOUNT_D", one.discount / 10)
                                                  : text("ZSHOP_DISCOUNT_F", one.discount / 10.0));
}

void ZShopCell2::showSaving(const ZCommodity& one, const ZCommodity& ten) {
    // Ten single purchases against the pack of ten: at 100 each and 900 for the pack, 100 is
    // saved. The product is formed in 64 bits so that a high price cannot overflow. At zero or
    // below, the icon and label are hidden.
    const std::int64_t saving = std::int64_t{one.price} * 10 - ten.price;
    m_pTenSaveIcon->setVisible(saving > 0);
    m_pTenSaveLabel->setVisible(saving > 0);
    m_pTenSaveLabel->setString(text("ZSHOP_SAVE_D", toInt(saving)));
}

void ZShopCell2::showInfo(const ZCommodity& one, const ZCommodity& ten) {
    std::string info;
    // A premium pack loses its description once either size has been bought; other types keep
    // theirs.
    if (one.type != kPremiumPack || !(one.hasBuy || ten.hasBuy)) {
        for (const ZCommodity* side : {&one, &ten}) {
            if (!isNone(side->extraDesc)) {
                // The line break goes in only between two texts, so a single description has no
                // blank line before it.
                info += (info.empty() ? "" : "\n") + side->extraDesc;
            }
        }
    }
    // Limits the joined text to 1019 bytes, with the cut chosen by the UTF-8 helper.
    info.resize(engine::utf8::firstBytes(info, kMaxInfoBytes).size());
    m_pInfo->setString(info);
    m_pDescMask->setVisible(!info.empty());
    m_pFragReward->setVisible(!info.empty());
}

void ZShopCell2::onBtnClick(int tag) {
    // Tag 0 is the single purchase and any other tag the ten. The Ref holds the item during the
    // call, even if the delegate resets this cell.
    if (const Ref<ZCommodity> item = m_sides[tag == 0 ? 0 : 1]; item && m_delegate) {
        m_delegate->onBuyItem(item->id);
    }
}

} // namespace game
