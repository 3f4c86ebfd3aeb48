/*
 * Reads friends from server replies, keeps one list of them for the whole process and draws one
 * friend as a table row. A row must get its friend and its type before resetUI, which reads both.
 * A tap on the row's select button goes back to the delegate, which is the list window that filled
 * the row.
 */
#include "game/account/friends/ZFriendItem.h"

#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZFriendCell> kRegistered;

// Clamps before narrowing, so that a large count keeps its sign: 40000 becomes 32767, whereas a
// bare cast would give -25536 and make isCanRecv false.
std::int16_t clampToShort(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

} // namespace

void ZFriendItem::initFromDic(DataView entry) {
    Name = entry["Name"].asString();
    UID = entry["UID"].asInt();
    Avatar = entry["Avatar"].asInt();
    Level = entry["Level"].asInt();
    CanRecv = clampToShort(entry["Collect"].asInt());
    CanSend = clampToShort(entry["Donate"].asInt());
}

std::string ZFriendItem::getIcon() const {
    return ZPlayer::getIcon(Avatar);
}

ZFriendData* ZFriendData::getInstance() {
    return &immortal<ZFriendData>();
}

void ZFriendData::addFriend(const ZFriendItem& item) {
    // Only the UID decides. An item with a known UID is dropped even if its name or level is
    // newer; syncFrom is the way to refresh such data.
    if (std::ranges::none_of(m_friends, [&item](const ZFriendItem& known) { return known.UID == item.UID; })) {
        m_friends.push_back(item);
    }
}

ZFriendCell::ZFriendCell() {
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pLadderNo", m_pLadderNo);
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pBtn1", m_pBtn1);
    bind("m_pBtn2", m_pBtn2);
    bind("m_pBtnAttack", m_pBtnAttack);
    bind("m_pBtnDel", m_pBtnDel);
    on("onBtnClick", [this](Node* sender) { onBtnClick(sender); });
    load("FriendCell.ccbi");
    ZUIHelper::setButtonTitleImg("icon_b_05.png", m_pBtnAttack);
}

void ZFriendCell::setTypeAndDelegate(int type, ZFriendCellDelegate* delegate) {
    m_type = type;
    m_delegate = delegate;
}

void ZFriendCell::resetUI(bool backgroundLoad) {
    if (!m_item) {
        return;
    }
    m_pIcon->setTexture(m_item->getIcon(), backgroundLoad);
    showNumber(*m_pLevel, m_item->Level);
    showNumber(*m_pLadderNo, m_item->LadderNo);
    m_pName->setString(m_item->Name);
    const bool choosing = m_type == kChoosePartner;
    // Sets the visibility of all four buttons on each call, so the result depends on the current
    // type alone and not on what the row showed before.
    m_pBtnAttack->setVisible(false);
    m_pBtn1->setVisible(false);
    m_pBtnDel->setVisible(false);
    m_pBtn2->setVisible(choosing);
    if (choosing) {
        ZUIHelper::setButtonString(text("ZFRI_SELECT"), m_pBtn2);
    }
}

void ZFriendCell::onBtnClick(Node* sender) {
    ZWindow::playButtonSound();
    // The row holds its delegate weakly and doesn't keep the list window alive, so it must test
    // for one before each use.
    if (!m_delegate) {
        return;
    }
    // The type is tested along with the sender, so the button selects a friend only in the list
    // for choosing a partner.
    if (sender == m_pBtn2 && m_type == kChoosePartner) {
        m_delegate->onFriendCellSelect(this);
    }
}

} // namespace game
