/*
 * Shows the messenger friends as a table and turns its buttons into server requests. The window
 * holds only row indexes; the friends and the gift counts live in `ZLineFriendManager`, and a cell
 * looks its friend up when it is filled. Requests are posted without touching local state: the
 * manager reads the reply, changes its data and posts `kLineFriendsChanged`, upon which the window
 * redraws. The first such pass with a friend in the list also asks the server to match the
 * messenger friends with players.
 */
#include "game/account/messenger/ZFriendMainForLine.h"

#include "game/account/AccountScreens.h"
#include "game/account/messenger/MessengerActions.h"
#include "game/account/messenger/ZFriendReward.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/account/messenger/ZUrlImageCache.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>
#include <numeric>

namespace game {
namespace {

const Registered<ZFriendForLineCell> kRegisteredCell;
const Registered<ZFriendMainForLine> kRegistered;
/// Every way in asks first whether the player has seen the messenger's notice.
const screens::Opener kOpener(screens::LineFriends, [](screens::Opening how) {
    // True means the notice has just been put up, so this attempt ends here. The notice's own
    // button opens the same screen again, and by then the notice counts as shown and the window is
    // built.
    if (ZLineFriendManager::checkAndTipIsGuest()) {
        return;
    }
    ZFriendMainForLine* window = autorelease(build<ZFriendMainForLine>());
    if (how == screens::Opening::Replace) {
        window->replaceRootLayer(Fade::Yes);
    } else {
        window->presentRootLayer(Fade::Yes);
    }
});

/// Ranks from here on are told as one.
constexpr int kRankShown = 500;
constexpr Size kPictureSize{50, 50};

constexpr std::string_view kGiftQuestion =
    "ยืนยันจะส่งกำลังกาย 1 จุดแก่เพื่อนใช่ไหม\nทุกครั้งที่ส่ง จะได้รับ Bronze*500  ทุกวันสามารถได้รับมากที่สุด *50000";

} // namespace

ZFriendForLineCell::ZFriendForLineCell() {
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pLadderNo", m_pLadderNo);
    bind("m_pIcon", m_pIcon);
    bind("m_pBtnGet", m_pBtnGet);
    bind("m_pBtnGive", m_pBtnGive);
    bind("m_pBtnAttack", m_pBtnAttack);
    bind("m_pBtnInvate", m_pBtnInvate);
    bind("m_pBtns", m_pBtns);
    bind("m_pInfos", m_pInfos);
    on("onBtnGotPower", &ZFriendForLineCell::onBtnGotPower);
    on("onBtnGivePower", &ZFriendForLineCell::onBtnGivePower);
    on("onBtnInvate", &ZFriendForLineCell::onBtnInvate);
    on("onBtnAttack", [] { ZWindow::playButtonSound(); });
    load("FriendForLineCell.ccbi", {"ui/ladder960.plist"});

    ZUIHelper::setButtonTitleImg("icon_b_05.png", m_pBtnAttack);
    // `resetUI` never touches this button, so it stays hidden for whichever friend the cell shows.
    m_pBtnAttack->setVisible(false);
    auto picture = make<ZUrlImage>();
    // The plain pointer has to be taken before the picture is moved into the icon below; from then
    // on the icon's node owns it and the cell merely refers to it.
    m_pUrlImage = picture.get();
    m_pIcon->setScale(1);
    // The icon gives up its own texture and serves as the parent of the downloaded picture.
    m_pIcon->setTexture(nullptr);
    picture->setContentSize(kPictureSize);
    picture->setAnchor({});
    m_pIcon->addChild(std::move(picture));
}

void ZFriendForLineCell::resetUI() {
    const ZLineUser* user = m_user.get();
    // `getFriendAtIndex` gives null for an index outside the list. The cell then keeps whatever it
    // showed before.
    if (!user) {
        return;
    }
    m_pUrlImage->setImageUrl(user->picUrl);
    // A uid below 1 means that no player is known for this friend: only the messenger name and
    // picture are shown, and the invitation button if the last invitation is long enough ago.
    // Cells are refilled with other friends, so both branches set the visibility of the same three
    // nodes.
    if (user->uid < 1) {
        m_pName->setString(user->lineName);
        m_pBtns->setVisible(false);
        m_pInfos->setVisible(false);
        m_pBtnInvate->setVisible(ZLineFriendManager::isLineFriendCanInvate(user->mid));
        return;
    }
    m_pName->setString(fmt::format("{}({}: {})", user->lineName, user->serverName, user->nickName));
    showNumber(*m_pLevel, user->level);
    // A negative layer is shown as the name of layer 0 with the rank "500+", whatever `ladderRank`
    // holds.
    if (user->ladderLayer < 0) {
        m_pLadderNo->setString(text("ZLAD_RANK_TH", CrossDelegate::getLayerName(0), fmt::format("{}+", kRankShown)));
    } else {
        // A rank of -1 also reads "500+"; other ranks go through `rank2str` with the same limit.
        const std::string rank =
            user->ladderRank == -1 ? fmt::format("{}+", kRankShown) : ZUIHelper::rank2str(user->ladderRank, kRankShown);
        m_pLadderNo->setString(text("ZLAD_RANK_TH", CrossDelegate::getLayerName(user->ladderLayer), rank));
    }
    m_pBtns->setVisible(true);
    m_pInfos->setVisible(true);
    m_pBtnInvate->setVisible(false);
    // The manager clears these flags when the reply to a gift or a collection arrives, so the
    // button goes away with the next redraw and not at the click.
    m_pBtnGet->setVisible(user->enableGot);
    m_pBtnGive->setVisible(user->enableGive);
}

void ZFriendForLineCell::onBtnGotPower() {
    ZWindow::playButtonSound();
    if (m_user) {
        ZWindow::post(MessengerAction::CollectEnergy, {{"UID", m_user->uid}});
    }
}

void ZFriendForLineCell::onBtnGivePower() {
    ZWindow::playButtonSound();
    if (!m_user) {
        return;
    }
    // The uid is copied now because the cell may be given another friend while the question is
    // open; the gift must go to the one that was clicked.
    const int uid = m_user->uid;
    ZFriendMainForLine::confirmGift(this, [uid] { ZWindow::post(MessengerAction::GiveEnergy, {{"UID", uid}}); });
}

void ZFriendForLineCell::onBtnInvate() {
    ZWindow::playButtonSound();
    if (m_user) {
        ZLineFriendManager::sendLineMsgForInvate(m_user->mid);
    }
}

ZFriendMainForLine::ZFriendMainForLine() {
    bind("m_pRecvCount", m_pRecvCount);
    bind("m_pSendCount", m_pSendCount);
    bind("m_pFriendCount", m_pFriendCount);
    bind("m_pInviteCode", m_pInviteCode);
    bind("m_pBtnsLeft", m_pBtnsLeft);
    bind("m_pLabelsLeft", m_pLabelsLeft);
    bind("m_pBtnSina", m_pBtnSina);
    bind("m_pBtnMsg", m_pBtnMsg);
    m_rows.bindTo(*this, "m_pTable");
    // The row carries just an index, so the friend is looked up at the moment of filling. After
    // the manager has sorted its list anew, the same index can mean another friend.
    m_rows.onFill([](ZFriendForLineCell& cell, const int& index, int) {
        cell.setLineUser(ZLineFriendManager::getInstance()->getFriendAtIndex(index));
        cell.resetUI();
    });
    on("onShowReward", [] {
        playButtonSound();
        present<ZFriendReward>();
    });
    on("onRecvAll", [] {
        playButtonSound();
        post(MessengerAction::CollectEnergyFromAll);
    });
    on("onSendAll", [this] {
        playButtonSound();
        confirmGift(this, [] { post(MessengerAction::GiveEnergyToAll); });
    });
    on("onSinaInvateClick", [] { playButtonSound(); });
    on("onMsgInvateClick", [] { playButtonSound(); });
    load("FriendMainForLine.ccbi", {"ui/ladder960.plist"});
    // The manager posts this after a new friend list as well as after replies to the messenger's
    // requests, failed ones included.
    observe(kLineFriendsChanged, &ZFriendMainForLine::notifyActionMsg);
}

ZFriendMainForLine::~ZFriendMainForLine() {
    // The cells' pictures may still be loading when the window goes; the cache is shared, so this
    // ends its other downloads too.
    ZUrlImageCache::getInstance()->stopAllLoading();
}

void ZFriendMainForLine::init() {
    ZWindow::init();
    m_pBtnSina->setVisible(false);
    m_pBtnMsg->setVisible(false);
    m_pInviteCode->setString(ZPlayer::currPlayer()->getInvateCode());
    // Both counts are known to the manager from the server, so they stay blank until `resetUI`
    // runs.
    m_pRecvCount->setString({});
    m_pSendCount->setString({});
    ZLineFriendManager* manager = ZLineFriendManager::getInstance();
    showNumber(*m_pFriendCount, manager->getFriendsCount());
    // One index per friend: with three friends the rows are 0, 1 and 2. An empty list gives an
    // empty table.
    std::vector<int> rows(static_cast<std::size_t>(manager->getFriendsCount()));
    std::iota(rows.begin(), rows.end(), 0);
    m_rows.show(std::move(rows));
}

void ZFriendMainForLine::confirmGift(Trackable* asker, std::function<void()> give) {
    ZMessageBox::confirm(asker, kGiftQuestion, {}, std::move(give));
}

void ZFriendMainForLine::onPresented() {
    ZLineFriendManager* manager = ZLineFriendManager::getInstance();
    // With no friends there is nothing to match, so no request goes out and `m_mergeRequested`
    // stays false. `notifyActionMsg` then tries again once a list has arrived.
    if (manager->getFriendsCount() >= 1) {
        m_mergeRequested = true;
        post(MessengerAction::MergeLineFriends, {{"LID", manager->getFriendMids()}});
    }
}

void ZFriendMainForLine::notifyActionMsg() {
    // The reply to the merge posts the same notification that leads here. Without this flag each
    // reply would send the next request, without end.
    if (!m_mergeRequested) {
        onPresented();
    }
    resetUI();
}

void ZFriendMainForLine::resetUI() {
    ZLineFriendManager* manager = ZLineFriendManager::getInstance();
    const auto collected = manager->getCollected();
    const auto given = manager->getGiven();
    m_pRecvCount->setString(fmt::format("{}/{}", collected.done, collected.limit));
    m_pSendCount->setString(fmt::format("{}/{}", given.done, given.limit));
    showNumber(*m_pFriendCount, manager->getFriendsCount());
    // The indexes are rebuilt and not merely redrawn, because a new friend list may have another
    // length.
    std::vector<int> rows(static_cast<std::size_t>(manager->getFriendsCount()));
    std::iota(rows.begin(), rows.end(), 0);
    m_rows.show(std::move(rows), false);
}

} // namespace game
