/*
 * Lists the rewards for inviting friends and marks those the player has reached. Opening the
 * window posts one request; its reply carries the number of invited players that counts towards
 * the rewards, and `showRewards` compares it with every row of the static reward table. The cells
 * are given pointers to those table rows, so the mark written there is what they draw. Clicking a
 * card or magic reward opens its details, and nothing here claims a reward.
 */
#include "game/account/messenger/ZFriendReward.h"

#include "game/account/messenger/MessengerActions.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/foundation/config/Table.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFriendRewardCell> kRegisteredCell;
const Registered<ZFriendReward> kRegistered;

constexpr int kStars = 5;

} // namespace

ZFriendRewardCell::ZFriendRewardCell() {
    bind("m_pHasReward", m_pHasReward);
    bind("m_pPropNode", m_pPropNode);
    bind("m_pCardNode", m_pCardNode);
    bind("m_pIcon", m_pIcon);
    bindPicture(*this, "m_pCardIcon", m_pCardIcon);
    bind("m_pRace", m_pRace);
    bind("m_pStars", m_pStars);
    bind("m_pName", m_pName);
    bind("m_pDesc", m_pDesc);
    on("onBtnCardClick", &ZFriendRewardCell::onBtnCardClick);
    load("FriendRewardCell.ccbi", {"ui/vip960.plist"});
}

void ZFriendRewardCell::resetUI() {
    if (!m_item) {
        return;
    }
    const int id = m_item->reward.id;
    const ItemType type = ZGameConfig::getItemType(id);
    // Cards and magic share the card layout with stars, picture and race; every other type is
    // drawn as a prop. Both nodes are switched on each call, since the cell may have held a reward
    // of the other kind before.
    const bool isCard = type == ItemType::Card || type == ItemType::Magic;
    m_pCardNode->setVisible(isCard);
    m_pPropNode->setVisible(!isCard);
    if (isCard) {
        ZUIHelper::setStars(m_pStars, ZGameConfig::getItemStar(id), kStars);
        m_pCardIcon->setTexture(ZGameConfig::getItemIcon(id), false);
        showFrame(*m_pRace, ZGameConfig::getRaceIcon(id));
    } else {
        showPropIcon(m_pIcon, id);
    }
    m_pHasReward->setVisible(m_item->claimable);
    m_pName->setString(fmt::format("{}x{}", ZGameConfig::getItemName(id), m_item->reward.count));
    m_pDesc->setString(m_item->description);
}

void ZFriendRewardCell::onBtnCardClick() {
    if (!m_item) {
        return;
    }
    const int id = m_item->reward.id;
    switch (ZGameConfig::getItemType(id)) {
    case ItemType::Card:
        ZCardDetailInfo::show(id, 0);
        break;
    case ItemType::Magic:
        ZMagicDetailInfo::show(id, 0);
        break;
    // Other rewards have no detail window here, so a click on them does nothing.
    default:
        break;
    }
}

ZFriendReward::ZFriendReward() {
    bind("m_pInviteCode", m_pInviteCode);
    bind("m_pInvitedCount", m_pInvitedCount);
    bind("m_pBtnSina", m_pBtnSina);
    bind("m_pBtnMsg", m_pBtnMsg);
    m_rewards.bindTo(*this, "m_pTable");
    m_rewards.onFill([](ZFriendRewardCell& cell, const ZFriendRewardConfig* const& item, int) {
        // The cell has to get its row before `resetUI`, which reads everything from it and returns
        // at once while the row is null.
        cell.setCellItem(item);
        cell.resetUI();
    });
    // The rewards are granted by the server; this only shows how far the player has come.
    on("onRecvReward", [] {});
    on("onSinaInvateClick", [] { playButtonSound(); });
    on("onMsgInvateClick", [] { playButtonSound(); });
    load("FriendReward.ccbi", {"ui/ladder960.plist", "ui/vip960.plist"});
    // The table is filled by this reply alone, so without a successful one it stays empty.
    onSuccess(MessengerAction::ListInviteRewards, &ZFriendReward::showRewards);
}

void ZFriendReward::init() {
    ZWindow::init();
    m_pBtnMsg->setVisible(false);
    m_pBtnSina->setVisible(false);
    m_pInviteCode->setString(ZPlayer::currPlayer()->getInvateCode());
    // Blank until the reply has come and `resetUI` writes the number.
    m_pInvitedCount->setString({});
}

void ZFriendReward::onPresented() {
    post(MessengerAction::ListInviteRewards);
}

void ZFriendReward::showRewards(DataView reply) {
    m_invitedAtTen = reply["InviteLv10"].asInt();
    std::vector<const ZFriendRewardConfig*> rows;
    for (const ZFriendRewardConfig& row : ZFriendRewardConfig::rewardList) {
        // The needed number itself is enough: with `InviteLv10` at 5, rows that need 3 or 5 are
        // marked and one that needs 10 is not. The row is reached through a const reference, so
        // `claimable` must stay a mutable member for the assignment to compile.
        if (row.invitesNeeded <= m_invitedAtTen) {
            // Once reached, a row stays marked for as long as the tables are loaded.
            row.claimable = true;
        }
        // The address of the table's own row is kept, not a copy. The loop therefore has to bind
        // by reference; a copy would be gone after its pass.
        rows.push_back(&row);
    }
    m_rewards.show(std::move(rows));
    resetUI();
}

void ZFriendReward::resetUI() {
    // No opener sets this count, so it reads 0.
    showNumber(*m_pInvitedCount, m_addFriendCount);
    // Refills the cells from the rows already handed over; it sends no request.
    m_rewards.reload();
}

} // namespace game
