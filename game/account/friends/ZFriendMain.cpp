/*
 * Lists friends in a table and, when opened from the chat, hands the chosen name back to it. The
 * base class owns the list and its edits; the derived window adds counters, the badge for friend
 * requests and the server calls. A reply with friends is parsed into the list, copied to
 * ZFriendData and then drawn. On return to the foreground the window rebuilds its list from that
 * copy without asking the server.
 */
#include "game/account/friends/ZFriendMain.h"

#include "game/account/friends/FriendActions.h"
#include "game/foundation/Openers.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/widgets/ZRichButton.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFriendMain> kRegistered;
const screens::Provider kOpensForChat(screens::openFriendsFromChat, &ZFriendMain::openForChat);

} // namespace

ZFriendListCommon::ZFriendListCommon() {
    m_list.bindTo(*this, "m_pTable");
    // The cell's resetUI reads both the friend and the type, so it has to come last. The window
    // passes itself as the delegate that receives the row's taps.
    m_list.onFill([this](ZFriendCell& cell, const ZFriendItem& item, int) {
        cell.setFriendItem(item);
        cell.setTypeAndDelegate(m_cellType, this);
        cell.resetUI(true);
    });
}

bool ZFriendListCommon::initWithType(int type) {
    m_cellType = type;
    return true;
}

// The result points into the list's own storage, so don't keep it across a call that changes the
// list. An unknown id gives null.
const ZFriendItem* ZFriendListCommon::getFriendByID(int uid) const {
    const auto& friends = m_list.getItems();
    const auto found = std::ranges::find(friends, uid, &ZFriendItem::UID);
    return found == friends.end() ? nullptr : &*found;
}

const ZFriendItem* ZFriendListCommon::getFriendByIdx(int index) const {
    const auto& friends = m_list.getItems();
    return index >= 0 && index < std::ssize(friends) ? &friends[static_cast<std::size_t>(index)] : nullptr;
}

void ZFriendListCommon::clearFriend() {
    m_list.show({}, false);
}

// Edits a copy and hands it back, since the list gives out its items as const. Duplicates aren't
// filtered here, unlike in ZFriendData::addFriend.
void ZFriendListCommon::addFriend(const ZFriendItem& item) {
    std::vector<ZFriendItem> friends = m_list.getItems();
    friends.push_back(item);
    m_list.show(std::move(friends), false);
}

void ZFriendListCommon::delFriendByID(int uid) {
    std::vector<ZFriendItem> friends = m_list.getItems();
    // An unknown id leaves the list untouched and shows nothing anew.
    if (const auto found = std::ranges::find(friends, uid, &ZFriendItem::UID); found != friends.end()) {
        friends.erase(found);
        m_list.show(std::move(friends), false);
    }
}

void ZFriendListCommon::parseFriends(DataView friends) {
    // Virtual: in ZFriendMain this also zeroes the counters. The table isn't reloaded here, so the
    // caller follows up with resetUI.
    clearFriend();
    for (const DataView entry : friends) {
        ZFriendItem item;
        item.initFromDic(entry);
        addFriend(item);
    }
}

void ZFriendListCommon::resetUI(bool rewind) {
    m_list.reload(rewind);
}

ZFriendMain::ZFriendMain() {
    bind("m_pRecvCount", m_pRecvCount);
    bind("m_pSendCount", m_pSendCount);
    bind("m_pFriendCount", m_pFriendCount);
    bind("m_pInviteCode", m_pInviteCode);
    bind("m_pAskMark", m_pAskMark);
    bind("m_pBtnEdit", m_pBtnEdit);
    bind("m_pBtnsLower", m_pBtnsLower);
    bind("m_pBtnsLeft", m_pBtnsLeft);
    bind("m_pLabelsLeft", m_pLabelsLeft);
    bind("m_pBtnSina", m_pBtnSina);
    bind("m_pBtnMsg", m_pBtnMsg);
    load("FriendMain.ccbi");
    onSuccess(FriendAction::ListFriends, &ZFriendMain::showFriends);
    onSuccess(FriendAction::ListFriendRequests, &ZFriendMain::showRequests);
}

ZFriendMain::~ZFriendMain() {
    ZCellHelper::recycle(this);
    ZUserBag::removeAllTexture();
}

// The type is set before the window is presented, so the controls that don't belong to choosing a
// partner are already hidden when it appears.
void ZFriendMain::openForChat() {
    ZFriendMain* window = autorelease(build<ZFriendMain>());
    window->initWithType(ZFriendCell::kChoosePartner);
    window->presentRootLayer(Fade::Yes);
}

bool ZFriendMain::initWithType(int type) {
    // Must precede resetUI, which decides by the type what to hide.
    ZFriendListCommon::initWithType(type);
    // The badge is the parent of the number label, so hiding it hides the number too. It stays
    // hidden until showRequests reports at least one request.
    if (Node* badge = m_pAskMark->getParent()) {
        badge->setVisible(false);
    }
    resetUI(true);
    scheduleOnce("SendGetFriend", 0, [] { post(FriendAction::ListFriends, {{"Page", 0}}); });
    m_pInviteCode->setString(ZPlayer::getInviteCode(ZPlayer::currPlayer()->getUserID()));
    return true;
}

void ZFriendMain::onEnter() {
    ZFriendListCommon::onEnter();
    // Asked again on each entry, whereas the friend list is requested once, from initWithType.
    post(FriendAction::ListFriendRequests, {{"Page", 0}});
}

// The qualified clearFriend call bypasses this class's override, which would set the counters to
// zero; the labels thus keep the figures of the last reply. Before the first reply of the process
// the stored list is empty, and so is the table.
void ZFriendMain::onEnterForeground() {
    ZFriendListCommon::onEnterForeground();
    // The stored friends, without touching the counters.
    ZFriendListCommon::clearFriend();
    for (const ZFriendItem& item : ZFriendData::getInstance()->getFriendList()) {
        addFriend(item);
    }
    resetUI(false);
}

void ZFriendMain::clearFriend() {
    ZFriendListCommon::clearFriend();
    m_counters = {};
}

void ZFriendMain::resetUI(bool rewind) {
    m_pRecvCount->setString(fmt::format("{}/{}", m_counters.collected, m_counters.collectMax));
    m_pSendCount->setString(fmt::format("{}/{}", m_counters.donated, m_counters.donateMax));
    // The number of friends comes from the list itself, so it follows additions and removals; only
    // the maximum comes from the reply.
    m_pFriendCount->setString(fmt::format("{}/{}", getFriends().size(), m_counters.max));
    if (getCellType() == ZFriendCell::kChoosePartner) {
        for (Node* group : {m_pBtnsLower, m_pBtnsLeft, m_pLabelsLeft, static_cast<Node*>(m_pBtnEdit)}) {
            group->setVisible(false);
        }
    }
    ZFriendListCommon::resetUI(rewind);
}

void ZFriendMain::onBackClick() {
    if (getCellType() == ZFriendCell::kChoosePartner) {
        playButtonSound();
        // Leaving without a choice is also an answer: the chat gets nullopt in place of a name.
        // The ordinary back handling is used only for other types.
        CrossDelegate::ChatSelectUser(this, std::nullopt);
    } else {
        ZFriendListCommon::onBackClick();
    }
}

void ZFriendMain::onFriendCellSelect(ZFriendCell* cell) {
    if (const auto& item = cell->getFriendItem()) {
        CrossDelegate::ChatSelectUser(this, item->Name);
    }
}

void ZFriendMain::showFriends(DataView reply) {
    // Has to run before the counters are set, because it clears the list through the override that
    // zeroes them. In the other order the labels would show 0/0.
    parseFriends(reply["MyFriend"]);
    m_counters = {.max = reply["Max"].asInt(),
                  .collectMax = reply["CollectMax"].asInt(),
                  .collected = reply["CollectNum"].asInt(),
                  .donateMax = reply["DonateMax"].asInt(),
                  .donated = reply["DonateNum"].asInt()};
    // Stores the list just parsed, which onEnterForeground later reads back.
    ZFriendData::getInstance()->syncFrom(getFriends());
    resetUI(true);
}

void ZFriendMain::showRequests(DataView reply) {
    const int pending = reply["Num"].asInt();
    Node* badge = m_pAskMark->getParent();
    if (badge) {
        badge->setVisible(pending >= 1);
    }
    // With no requests the old number stays in the label, hidden along with the badge.
    if (pending >= 1) {
        showNumber(*m_pAskMark, pending);
    }
}

} // namespace game
