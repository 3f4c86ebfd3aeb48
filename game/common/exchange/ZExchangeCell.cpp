/*
 * Draws one offer of an exchange grid and sorts the taps on it. The caller sets a cell type and
 * binds a record, then calls `resetUI`, which picks a drawing method by the type; that method
 * fetches the record under the type it expects. Cell type and record must agree, or nothing is
 * drawn. `showItem` and `showCounts` are the parts that the drawing methods share. `checkTouch`
 * sends a tap either to the delegate or to a detail window, for which `detailId` maps cell type to
 * record once more.
 */
#include "game/common/exchange/ZExchangeCell.h"

#include "game/common/exchange/ZExchange.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZExchangeCell> kRegistered;

// Fragments do not count here, so an offer whose item is a fragment gets the bare icon, not the
// card frame.
bool hasCardLook(int itemId) {
    const ItemType type = ZGameConfig::getItemType(itemId);
    return type == ItemType::Card || type == ItemType::Magic;
}

} // namespace

ZExchangeCell::ZExchangeCell(std::string_view layout) {
    bind("m_pDIcon", m_pDIcon);
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pScoreNeed", m_pScoreNeed);
    bind("m_pSCount", m_pSCount);
    bind("m_pCCount", m_pCCount);
    bind("m_pDescTxt", m_pDescTxt);
    bind("m_pBtn1", m_pBtn1);
    bind("m_pCardNode", m_pCardNode);
    bind("m_pDesc", m_pDesc);
    bind("m_pStars", m_pStars);
    bind("m_pFragMask", m_pFragMask);
    bind("m_pRace", m_pRace);
    bind("m_pStone", m_pStone);
    bind("m_pRaceBg", m_pRaceBg);
    if (!layout.empty()) {
        load(layout);
    }
}

void ZExchangeCell::init() {
    ZUIHelper::adjustScale(m_pIcon, 2);
}

// Returns true even if the chosen handler did nothing, for instance on a hidden cell or without a
// delegate.
bool ZExchangeCell::checkTouch(const Touch& touch) {
    const Node* holder = m_pBtn1->getParent();
    // The button's bounding box is in its parent's coordinates, so the touch has to be converted
    // into that space before the two are compared.
    const Point point = holder ? holder->toLocal(touch.location) : touch.location;
    if (m_pBtn1->getBoundingBox().contains(point)) {
        onBtnClick();
    } else {
        onDetailClick();
    }
    return true;
}

void ZExchangeCell::onBtnClick() {
    if (m_delegate && isVisible()) {
        // The delegate may let go of this cell while it handles the click; the extra reference
        // keeps it valid until the call returns.
        const auto alive = keepAlive(this);
        m_delegate->onExchangeClick(this);
    }
}

void ZExchangeCell::onDetailClick() {
    if (!hasCellItem() || !isVisible()) {
        return;
    }
    const int id = detailId();
    // 0 comes back when the bound record does not fit the cell type, or when the type has no case
    // in `detailId`.
    if (id <= 0) {
        return;
    }
    // Cards and magics have a detail window; a tap on an item of another kind ends here without
    // effect.
    switch (ZGameConfig::getItemType(id)) {
    case ItemType::Card:
        screens::showCardDetail(id);
        break;
    case ItemType::Magic:
        screens::showMagicDetail(id);
        break;
    default:
        break;
    }
}

// A record bound under another type makes `getCellItem` return null, and the result falls through
// to 0. For fragments the id is that of the card they make, not of the fragment.
int ZExchangeCell::detailId() const {
    switch (m_cellType) {
    case kLadderReward:
        if (const auto* reward = getCellItem<ZPvpExchange>()) {
            return reward->item;
        }
        break;
    case kFragments:
        if (const auto* exchange = getCellItem<ZFragExchange>()) {
            return exchange->card;
        }
        break;
    case kTemple:
        if (const auto* item = getCellItem<ZExchange::Item>()) {
            return item->id;
        }
        break;
    default:
        break;
    }
    return 0;
}

// The initial type 0 and `kGuildShop` have no drawing here, so a cell of those types needs an
// override.
void ZExchangeCell::resetUI(bool backgroundLoad) {
    switch (m_cellType) {
    case kLadderReward:
        drawLadderReward(backgroundLoad);
        break;
    case kFragments:
        drawFragments(backgroundLoad);
        break;
    case kTemple:
        drawTemple(backgroundLoad);
        break;
    default:
        break;
    }
}

void ZExchangeCell::showItem(int itemId, bool backgroundLoad) {
    const bool isCard = hasCardLook(itemId);
    // Both nodes are set on each call, because a reused cell may still show the other look.
    m_pCardNode->setVisible(isCard);
    m_pDIcon->setVisible(!isCard);
    if (isCard) {
        m_pIcon->setTexture(ZGameConfig::getItemIcon(itemId), backgroundLoad);
        ZUIHelper::setStars(m_pStars, ZGameConfig::getItemStar(itemId), 5);
        showFrame(*m_pRace, ZGameConfig::getRaceIcon(itemId));
        m_pFragMask->setVisible(false);
    } else {
        showFrame(*m_pDIcon, ZGameConfig::getItemIcon(itemId));
    }
}

// The held amount is capped at the need: 12 held of 10 shows "10" and "/10" in lime, 3 held shows
// "3" and "/10" in gray. Holding exactly the need counts as enough.
void ZExchangeCell::showCounts(int have, int need, std::string_view haveKey) {
    const bool isShort = have < need;
    const int shown = isShort ? have : need;
    m_pSCount->setVisible(true);
    m_pSCount->setString(fmt::format("/{}", need));
    m_pCCount->setVisible(true);
    m_pCCount->setString(haveKey.empty() ? std::to_string(shown) : text(haveKey, shown));
    ZUIHelper::setLabelColor(m_pCCount, isShort ? Palette::Gray : Palette::Lime);
}

void ZExchangeCell::drawLadderReward(bool backgroundLoad) {
    const auto* reward = getCellItem<ZPvpExchange>();
    if (!reward) {
        return;
    }
    // A ladder reward is paid in points, so the stone and the two counts are hidden and the price
    // is shown; the fragment and temple offers hide the price instead.
    m_pStone->setVisible(false);
    const std::string name = ZGameConfig::getItemName(reward->item);
    m_pName->setString(reward->count > 1 ? fmt::format("{} x{}", name, reward->count) : name);
    showItem(reward->item, backgroundLoad);
    m_pSCount->setVisible(false);
    m_pCCount->setVisible(false);
    m_pScoreNeed->setVisible(true);
    m_pScoreNeed->setString(text("ZEX_POINT", reward->pointsCost));
    m_pBtn1->setEnabled(true);
    m_pDesc->setVisible(reward->highlight == 1);
}

void ZExchangeCell::drawFragments(bool backgroundLoad) {
    const auto* exchange = getCellItem<ZFragExchange>();
    if (!exchange) {
        return;
    }
    m_pDesc->setVisible(false);
    m_pStone->setVisible(false);
    m_pScoreNeed->setVisible(false);
    m_pName->setString(ZGameConfig::getItemName(exchange->card));
    showItem(exchange->card, backgroundLoad);
    // The picture and the name belong to the card, while the held count is looked up by the
    // fragment. The button below stays enabled with too few, so the delegate receives the click
    // either way.
    showCounts(ZUserBag::getInstance()->getFragNumByType(exchange->fragment), exchange->needed, "ZEX_FRAG");
    m_pBtn1->setEnabled(true);
}

void ZExchangeCell::drawTemple(bool backgroundLoad) {
    const auto* item = getCellItem<ZExchange::Item>();
    if (!item) {
        return;
    }
    m_pDesc->setVisible(false);
    m_pScoreNeed->setVisible(false);
    m_pName->setString(ZGameConfig::getItemName(item->id));
    showItem(item->id, backgroundLoad);
    // The race background is chosen by file name, race id 2 giving "card_d_2.png", and is changed
    // just for items that use the card look.
    if (hasCardLook(item->id)) {
        showFrame(*m_pRaceBg, fmt::format("card_d_{}.png", ZGameConfig::getRaceID(item->id)));
    }
    m_pStone->setVisible(true);
    showFrame(*m_pStone, ZGameConfig::getItemIcon(item->stoneType));
    showCounts(ZUserBag::getInstance()->getFragNumByType(item->stoneType), item->stonesNeeded, {});
    m_pBtn1->setEnabled(true);
}

} // namespace game
