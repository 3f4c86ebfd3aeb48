/// The player's identity and friends on the messenger, the energy gifts between them, and messages to them.
#pragma once

#include "game/account/messenger/ZLineUser.h"
#include "game/foundation/net/Listener.h"

#include <map>
#include <vector>

namespace game {

/// Every change of the friends is announced as `kLineFriendsChanged`.
class ZLineFriendManager : public Object, public Listener {
public:
    using Friends = std::vector<Ref<ZLineUser>>;

    /// Today's energy gifts in one direction.
    struct GiftCount {
        int done = 0;
        int limit = 0;
    };

    static ZLineFriendManager* getInstance();
    ZLineFriendManager();

    /// How the last log-in on this device went.
    static bool hasLineUserLogin();
    static bool hasGuestUserLogin();
    static void setLineUserLoign();

    ZLineUser* getLineMe() const { return m_me; }
    /// A user gets the current player's server, id, name and level.
    void setLineMe(Ref<ZLineUser> user);

    /// Each game account has a list of its own; these concern that of the current player.
    const Friends& getFriends() { return friends(); }
    int getFriendsCount() { return static_cast<int>(friends().size()); }
    /// Both give null when there is no such friend.
    ZLineUser* getFriendAtIndex(int index);
    ZLineUser* getFriendByUid(int uid);
    std::vector<std::string> getFriendMids();
    void setFriends(Friends list);
    /// Is not announced.
    void clearFriends() { friends().clear(); }

    GiftCount getCollected() const { return m_collected; }
    GiftCount getGiven() const { return m_given; }

    /// A friend can be invited once a day.
    static bool isLineFriendCanInvate(std::string_view mid);
    /// These two ask the player first.
    static void sendLineMsgForInvate(const std::string& mid);
    static void sendLineMsgForAchieve(int achievementId);
    /// Tells friends of a gift.
    static void sendLineMsgForGit(const std::vector<std::string>& mids);

    /// To be asked before the friend window is opened. The first time on a device it shows a notice, whose OK opens
    /// that window, and answers true.
    static bool checkAndTipIsGuest();

private:
    Friends& friends();
    /// Reads the successful replies to an action, and announces a change after any.
    void hear(ActionCode action, void (ZLineFriendManager::*read)(DataView reply));
    void readServerRows(DataView reply);
    void readGivenToOne(DataView reply);
    void readCollectedFromOne(DataView reply);
    void readGivenToAll(DataView reply);
    void readCollectedFromAll(DataView reply);
    /// Copies the server's rows into the friends, and sorts them.
    void onUpdateLineFriendInfo();

    Ref<ZLineUser> m_me;
    std::map<int, Friends> m_friendsByAccount;
    GiftCount m_collected;
    GiftCount m_given;
    /// From the server's last answer; the same index in both is the same friend.
    Ref<Array> m_friendRows;
    Ref<Array> m_infoRows;
};

} // namespace game
