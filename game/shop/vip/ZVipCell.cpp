/*
 * Draws one VIP level with its privileges and either its gift or the sign that the gift was taken.
 * The owner sets the level, the received flag and the delegate, then calls resetUI, which compares
 * the level with the player's own. A tap on the receive button is only passed to the delegate; the
 * cell sends no request and does not change its flag itself.
 */
#include "game/shop/vip/ZVipCell.h"

#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZVipCell> kRegistered;

constexpr float kMoneyIconSide = 20;
constexpr float kGiftSide = 48;

} // namespace

// A null node clears both children, so the object can be bound again or left empty.
void ZVipOtherCellNode::bindTo(Node* node) {
    m_node = node;
    m_icon = node ? node->childAt<ZRichSprite>(0) : nullptr;
    m_count = node ? node->childAt<Label>(1) : nullptr;
}

void ZVipOtherCellNode::setItemCount(int itemId, int count) {
    showItemIcon(m_icon, itemId, kMoneyIconSide);
    if (m_count) {
        m_count->setString(fmt::format("x{}", count));
    }
}

void ZVipOtherCellNode::setVisible(bool visible) {
    if (m_node) {
        m_node->setVisible(visible);
    }
}

ZVipCell::ZVipCell() {
    bind("m_pTitle", m_pTitle);
    bind("m_pDesc", m_pDesc);
    bind("m_pRewardTitle", m_pRewardTitle);
    bind("m_pCardDesc", m_pCardDesc);
    bind("m_pCardNode", m_pCardNode);
    bind("m_pIcon", m_pIcon);
    bind("m_pRace", m_pRace);
    bind("m_pStars", m_pStars);
    bind("m_pHasReceive", m_pHasReceive);
    bind("m_pbg", m_pbg);
    bind("m_pBtn1", m_pBtn1);
    bindByTag("m_pNodeOther", m_pNodeOther);
    on("onBtnRcvClick", &ZVipCell::onBtnRcvClick);
    on("onCardClick", &ZVipCell::onCardClick);
    load("VipCell.ccbi", {"ui/vip960.plist"});
}

void ZVipCell::init() {
    // The nodes were bound while the constructor loaded the layout; here each gets its wrapper at
    // the same index.
    for (std::size_t i = 0; i < m_others.size(); ++i) {
        m_others[i].bindTo(m_pNodeOther[i]);
    }
}

void ZVipCell::resetUI() {
    if (!m_item) {
        return;
    }
    const int level = m_item->level;
    const int vip = ZPlayer::currPlayer()->getVIP();
    if (level == 1) {
        m_pTitle->setString(text("ZVIP_PRIVILEGE"));
    } else if (level == 2) {
        m_pTitle->setString(text("ZVIP_V2_PRIV"));
    } else {
        // From level 3 on, the text takes the level and the one below it: 5 passes 5 and 4.
        m_pTitle->setString(text("ZVIP_VN_PRIV", level, toInt(std::int64_t{level} - 1)));
    }
    // Only the player's exact level is highlighted, not the lower ones.
    m_pbg->setVisible(vip == level);

    // Both branches set the button, card and money nodes, so a cell filled again keeps nothing
    // from its former level.
    const bool isClaimed = m_hasReceive != 0;
    m_pHasReceive->setVisible(isClaimed);
    if (isClaimed) {
        m_pBtn1->setVisible(false);
        m_pCardNode->setVisible(false);
        for (ZVipOtherCellNode& other : m_others) {
            other.setVisible(false);
        }
    } else {
        // Lower levels stay claimable: a player at VIP 5 sees the button on levels 3 and 5, but
        // not on 6.
        m_pBtn1->setVisible(vip >= level);
        showGift(*m_item);
    }
    m_pDesc->setString(ZVipConfig::getVipFunDesc(level));
}

void ZVipCell::showGift(const ZVipConfig& level) {
    const int item = level.giftItem.id;
    m_pCardNode->setVisible(item != 0);
    // An item id of 0 stands for a gift without a card.
    if (item != 0) {
        m_pCardDesc->setString(fmt::format("{}x{}", ZGameConfig::getItemName(item), level.giftItem.count));
        showItemIcon(m_pIcon, item, kGiftSide);
        showFrame(*m_pRace, ZGameConfig::getRaceIcon(item));
        ZUIHelper::setStars(m_pStars, std::min(ZGameConfig::getItemStar(item), 5));
    }
    // Zero amounts are skipped and the rest move up: no gold, 500 coins and 20 stones put coins in
    // the first place and stones in the second. If all three are present, stones are left out.
    std::vector<ItemCount> money;
    for (const ItemCount reward : {ItemCount{items::kGold, level.giftGold}, ItemCount{items::kCoin, level.giftCoins},
                                   ItemCount{items::kStone, level.giftStones}}) {
        if (reward.count != 0) {
            money.push_back(reward);
        }
    }
    // Only two fit: a third is never shown.
    for (std::size_t i = 0; i < m_others.size(); ++i) {
        m_others[i].setVisible(i < money.size());
        if (i < money.size()) {
            m_others[i].setItemCount(money[i].id, money[i].count);
        }
    }
}

void ZVipCell::onBtnRcvClick() {
    if (m_pBtn1->isVisible() && m_delegate) {
        // The delegate may refresh its list during the call, so the cell holds itself until the
        // handler returns.
        const auto alive = keepAlive(this);
        m_delegate->onCellRcvClick(this);
    }
}

void ZVipCell::onCardClick() {
    if (m_pCardNode->isVisible() && m_item) {
        screens::showCardDetail(m_item->giftItem.id);
    }
}

} // namespace game
