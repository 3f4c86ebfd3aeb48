/*
 * Keeps the messenger friends of each account and joins them with what the server knows about them
 * as players. The list comes from the messenger and the player rows from the merge reply, in
 * either order; the last rows are stored, so `onUpdateLineFriendInfo` can join them whenever one
 * side changes. Replies about energy adjust the gift counts and the friends' flags locally. After
 * each change `kLineFriendsChanged` tells the listening windows to redraw. Invitations, gift
 * messages and achievement posts go out through `AdvertiseDelegate`.
 */
#include "game/account/messenger/ZLineFriendManager.h"

#include "game/account/AccountScreens.h"
#include "game/account/messenger/MessengerActions.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/manager/AdvertiseDelegate.h"
#include "game/foundation/manager/BuildSettings.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/actions/Actions.h"
#include "platform/core/Array.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/core/StringMap.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

// Records a messenger login, but forgets the messenger's own user and the friends of the current
// account. With no own user the hourly refresh pauses until one is set.
const screens::Provider kResetsFriends(screens::resetLineFriends, [] {
    ZLineFriendManager::setLineUserLoign();
    ZLineFriendManager::getInstance()->setLineMe(nullptr);
    ZLineFriendManager::getInstance()->clearFriends();
});

// Answers whether a user was created. An existing one is left alone, and a new one gets its player
// fields from `setLineMe`.
const screens::Provider kCreatesLineMe(screens::createLineMeIfMissing, [] {
    ZLineFriendManager* messenger = ZLineFriendManager::getInstance();
    if (messenger->getLineMe()) {
        return false;
    }
    messenger->setLineMe(make<ZLineUser>());
    return true;
});

const screens::Provider kReadsFriends(screens::readLineFriends, [](DataView friends) {
    // Anything but an array clears the friends. An empty array takes the other path and goes
    // through `setFriends`, which also notifies the listeners.
    if (!friends.isArray()) {
        ZLineFriendManager::getInstance()->clearFriends();
        return;
    }
    ZLineFriendManager::Friends list;
    for (const DataView entry : friends) {
        list.push_back(ZLineUser::parse(entry));
    }
    ZLineFriendManager::getInstance()->setFriends(std::move(list));
});

constexpr std::string_view kLoginTypeSetting = "hasLastLoginType";
constexpr std::string_view kNoticeShownSetting = "LineNickNameUsedTip";
constexpr int kMessengerLogin = 1;
constexpr int kGuestLogin = 2;

constexpr float kRefreshSeconds = 3600;
// One day: 24 hours of 3600 seconds.
constexpr int kInvitationPauseSeconds = 86400;
constexpr int kAchievementFeed = 2;

int readDeviceSetting(std::string_view name) {
    return parseInt(ZGameConfig::getConfig(name, true));
}

// Higher levels come first. At the same positive level the higher ladder layer wins, then the
// smaller rank, then the smaller uid: of two friends at level 30 and layer 4, rank 12 stands
// before rank 20. The swapped `a` and `b` in the first place of the tie turn the order round for
// the layer alone. Friends with the same level of 0 or less count as equal, so the stable sort
// leaves them in the messenger's order.
bool ranksBefore(const Ref<ZLineUser>& a, const Ref<ZLineUser>& b) {
    if (a->level != b->level || a->level <= 0) {
        return a->level > b->level;
    }
    return std::tie(b->ladderLayer, a->ladderRank, a->uid) < std::tie(a->ladderLayer, b->ladderRank, b->uid);
}

void addTo(ZLineFriendManager::GiftCount& count, int gifts) {
    // The sum is formed in 64 bits, so the addition itself cannot overflow before `toInt` narrows
    // it.
    count.done = toInt(std::int64_t{count.done} + gifts);
}

} // namespace

ZLineFriendManager* ZLineFriendManager::getInstance() {
    return &immortal<ZLineFriendManager>();
}

ZLineFriendManager::ZLineFriendManager() {
    observe(ActionId::AchievementReached, [](Object* message) {
        // One message can name several achievements, and each known one brings up its own share
        // box.
        for (const DataView id : DataView(message)["Achieve"]) {
            sendLineMsgForAchieve(id.asInt());
        }
    });
    hear(MessengerAction::MergeLineFriends, &ZLineFriendManager::readServerRows);
    hear(MessengerAction::GiveEnergy, &ZLineFriendManager::readGivenToOne);
    hear(MessengerAction::CollectEnergy, &ZLineFriendManager::readCollectedFromOne);
    hear(MessengerAction::GiveEnergyToAll, &ZLineFriendManager::readGivenToAll);
    hear(MessengerAction::CollectEnergyFromAll, &ZLineFriendManager::readCollectedFromAll);

    Scheduler::Timing hourly;
    hourly.interval = kRefreshSeconds;
    scheduler().schedule(this, "refresh", hourly, [this] {
        // The timer keeps running without a messenger user; it just asks for nothing.
        if (m_me) {
            AdvertiseDelegate::RequestLineFriendsList(true);
        }
    });
}

// Both kinds of login share one setting, so this and `hasGuestUserLogin` can never both be true
// for the same stored value.
bool ZLineFriendManager::hasLineUserLogin() {
    return readDeviceSetting(kLoginTypeSetting) == kMessengerLogin;
}

bool ZLineFriendManager::hasGuestUserLogin() {
    return readDeviceSetting(kLoginTypeSetting) == kGuestLogin;
}

void ZLineFriendManager::setLineUserLoign() {
    ZGameConfig::setConfig(kLoginTypeSetting, std::to_string(kMessengerLogin), true);
}

// Fills in the player's side from the current player as it stands at this call; later changes of
// name or level do not reach the user until it is set again. Null is allowed and removes the user.
void ZLineFriendManager::setLineMe(Ref<ZLineUser> user) {
    if (user) {
        const ZPlayer* player = ZPlayer::currPlayer();
        user->serverName = player->getServerName();
        user->uid = player->getUserID();
        user->nickName = player->getName();
        user->level = player->getLevel();
    }
    m_me = std::move(user);
}

ZLineFriendManager::Friends& ZLineFriendManager::friends() {
    // The list is chosen by the current player's id on every call, so a change of account changes
    // the list that all callers work on. An account without an entry gets an empty list here.
    return m_friendsByAccount[ZPlayer::currPlayer()->getUserID()];
}

// Null for an index outside the list. The plain pointer does not keep the friend alive, so a
// caller that stores it must hold a `Ref`, as the friend cell does.
ZLineUser* ZLineFriendManager::getFriendAtIndex(int index) {
    return index >= 0 && index < getFriendsCount() ? friends()[index].get() : nullptr;
}

ZLineUser* ZLineFriendManager::getFriendByUid(int uid) {
    const auto found = std::ranges::find_if(friends(), [uid](const Ref<ZLineUser>& user) { return user->uid == uid; });
    return found == friends().end() ? nullptr : found->get();
}

std::vector<std::string> ZLineFriendManager::getFriendMids() {
    std::vector<std::string> mids;
    for (const ZLineUser* user : friends()) {
        mids.push_back(user->mid);
    }
    return mids;
}

void ZLineFriendManager::setFriends(Friends list) {
    friends() = std::move(list);
    // Must come before the notification: the stored player rows are joined to the new friends and
    // the list is sorted first, so that listeners never draw the bare list.
    onUpdateLineFriendInfo();
    notifications().post(kLineFriendsChanged);
}

// Joins the two stored arrays with the friends. The arrays run in parallel: position 3 of
// `m_infoRows` and position 3 of `m_friendRows` describe the same friend, but only the info row
// carries the messenger id. Until both have arrived nothing is changed and the list is not sorted.
void ZLineFriendManager::onUpdateLineFriendInfo() {
    const DataView friendRows = m_friendRows;
    const DataView infoRows = m_infoRows;
    if (!friendRows || !infoRows) {
        return;
    }
    StringMap<std::ptrdiff_t> indexByMid;
    for (std::ptrdiff_t index = 0; index < std::ssize(infoRows); ++index) {
        // Should an id occur twice, the later row wins.
        indexByMid[infoRows.at(index)["LID"].asString()] = index;
    }
    for (ZLineUser* user : friends()) {
        const auto found = indexByMid.find(user->mid);
        // Friends that the server does not name, or that lack the matching row in the other array,
        // keep the values they have.
        if (found == indexByMid.end() || !friendRows.at(found->second)) {
            continue;
        }
        const DataView row = friendRows.at(found->second);
        const DataView info = infoRows.at(found->second);
        user->uid = row["UID"].asInt();
        user->enableGive = row["D"].asInt() != 0;
        user->enableGot = row["C"].asInt() != 0;
        user->serverName = info["SN"].asString();
        user->nickName = info["Na"].asString();
        user->level = info["Lv"].asInt();
        user->ladderLayer = info["LdLv"].asInt();
        user->ladderRank = info["LdRk"].asInt();
    }
    // Sorting comes last because the order depends on the fields just written.
    std::ranges::stable_sort(friends(), ranksBefore);
}

// Wraps a reader so that it runs only for a reply without an error. The notification goes out in
// both cases, after the reader, so the readers need not post it themselves and windows redraw even
// after a failure.
void ZLineFriendManager::hear(ActionCode action, void (ZLineFriendManager::*read)(DataView)) {
    onReply(action, [this, read](Reply& reply) {
        if (!reply.isNotifyError()) {
            (this->*read)(reply.getResult());
        }
        notifications().post(kLineFriendsChanged);
    });
}

// Replaces both counts with the server's totals, whereas the other readers add to them. The rows
// are kept as members because a friend list that arrives later has to be joined with them too.
void ZLineFriendManager::readServerRows(DataView reply) {
    m_collected = {reply["CNum"].asInt(), reply["CMax"].asInt()};
    m_given = {reply["DNum"].asInt(), reply["DMax"].asInt()};
    m_friendRows = reply["Friend"].asArray();
    m_infoRows = reply["Info"].asArray();
    onUpdateLineFriendInfo();
}

void ZLineFriendManager::readGivenToOne(DataView reply) {
    // The reply is read only for the uid, so the count is raised here: 3 of 10 becomes 4 of 10.
    // That happens even if the friend is no longer in the list; the flag and the message need the
    // friend.
    addTo(m_given, 1);
    if (ZLineUser* user = getFriendByUid(reply["UID"].asInt())) {
        user->enableGive = false;
        sendLineMsgForGit({user->mid});
    }
}

void ZLineFriendManager::readCollectedFromOne(DataView reply) {
    addTo(m_collected, 1);
    if (ZLineUser* user = getFriendByUid(reply["UID"].asInt())) {
        user->enableGot = false;
    }
}

void ZLineFriendManager::readGivenToAll(DataView reply) {
    // The count follows `Num`, while the flags follow the listed uids. Uids without a friend in
    // the current list are skipped, so fewer friends may be changed than gifts are counted.
    const int gifts = reply["Num"].asInt();
    addTo(m_given, gifts);
    std::vector<std::string> mids;
    for (const int uid : reply["Friend"].asInts()) {
        if (ZLineUser* user = getFriendByUid(uid)) {
            user->enableGive = false;
            mids.push_back(user->mid);
        }
    }
    sendLineMsgForGit(mids);
    ZMessageBox::show(text("ZFRI_GIVE_N_POWER", gifts), text("ZCOM_TIP_MSG"));
}

void ZLineFriendManager::readCollectedFromAll(DataView reply) {
    const int gifts = reply["Num"].asInt();
    addTo(m_collected, gifts);
    for (const int uid : reply["Friend"].asInts()) {
        if (ZLineUser* user = getFriendByUid(uid)) {
            user->enableGot = false;
        }
    }
    ZMessageBox::show(text("ZFRI_GOT_N_POWER", gifts), text("ZCOM_TIP_MSG"));
}

// The time of the last invitation is looked up under the friend's messenger id. The pause must be
// exceeded, not just reached: after an invitation at 1000000 the next is possible from 1086401 on.
bool ZLineFriendManager::isLineFriendCanInvate(std::string_view mid) {
    const std::int64_t lastInvitation = parseInt(ZGameConfig::getConfig(mid, false));
    return ZGameTime::getServerTime() - lastInvitation > kInvitationPauseSeconds;
}

void ZLineFriendManager::sendLineMsgForInvate(const std::string& mid) {
    // Checked again at the click, since the button may have been drawn some time ago.
    if (!isLineFriendCanInvate(mid)) {
        return;
    }
    // Handed to the share box to be run later, so the id is captured by value; the reference
    // parameter may no longer be valid by then.
    const auto send = [mid] {
        AdvertiseDelegate::PostLineLinkMessage({mid}, "yaoqing", ZPlayer::currPlayer()->getInvateCode());
    };
    ZSinaShareBox::show(text("ZLINE_TEXT_1"), build_settings::get(build_settings::kDisplayName), ZSinaType::Invitation,
                        0, act::call(send));
}

void ZLineFriendManager::sendLineMsgForAchieve(int achievementId) {
    // Ids missing from the table are ignored, so the lookup in `share` is made only for
    // achievements that exist.
    if (!ZAchieve::achieves.contains(achievementId)) {
        return;
    }
    const auto share = [achievementId] {
        const std::string& name = ZAchieve::achieves[achievementId].name;
        AdvertiseDelegate::PostLineTimelineFeed(kAchievementFeed, text("ZLINE_TEXT_3", name));
    };
    ZSinaShareBox::show(text("ZLINE_TEXT_2"), text("ZSHARE_TO_WEIBO"), ZSinaType::Card, 0, act::call(share));
}

void ZLineFriendManager::sendLineMsgForGit(const std::vector<std::string>& mids) {
    AdvertiseDelegate::PostLineLinkMessage(mids, "zengsong", text("ZLINE_TEXT_4"));
}

// Returns true when it has put up the notice, and the caller must then not go on. The notice's
// action opens the friends screen, which leads back here; that second call finds the setting at
// "1" and returns false, so the window opens.
bool ZLineFriendManager::checkAndTipIsGuest() {
    if (readDeviceSetting(kNoticeShownSetting) != 0) {
        return false;
    }
    ZMessageBox::show(text("ZLINE_TEXT_5"), {}, ZMessageBox::Buttons::Ok,
                      act::call([] { screens::open(screens::LineFriends); }));
    // Stored as soon as the notice is up, without waiting for an answer, so it counts as shown
    // however the player leaves it.
    ZGameConfig::setConfig(kNoticeShownSetting, "1", true);
    return true;
}

} // namespace game
