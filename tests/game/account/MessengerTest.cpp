/*
 * Checks the list of messenger friends: how the server's rows are merged into it, how gifts of
 * energy are counted, and when invitations, achievement posts and list requests go out. The
 * fixture logs in, starts counting change announcements and delivers six friends. Tests then set a
 * reply, post the action it belongs to and inspect both the manager and the commands that were
 * sent.
 */
#include "game/account/messenger/MessengerActions.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ZDataCenter.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

using namespace game;
using testing::ElementsAre;

namespace {

class Messenger : public test::GameTest {
protected:
    static ZLineFriendManager& line() { return *ZLineFriendManager::getInstance(); }

    /// The friends a to f; f is no player, and the server has no "Friend" row for e.
    void SetUp() override {
        logIn();
        // Observing starts before the friends arrive, so their delivery is the first announcement;
        // merge() then brings the count to 2.
        notifications().addObserver(&m_listener, kLineFriendsChanged, [this](Object*) { ++m_announcements; });
        play(R"(command 2008 {"FriendList": [{"mid": "f"}, {"mid": "e"}, {"mid": "a"}, {"mid": "b"}, {"mid": "c"},
                                             {"mid": "d"}]})");
    }

    void answer(ActionCode action, std::string_view reply) {
        // The reply must be set before the action is posted. The short wait lets the answer be
        // handled before the caller looks at the result.
        play(fmt::format("reply {} {}", toInt(action), reply));
        ZDataCenter::postQuietly(action);
        play("wait 0.2");
    }

    void merge() {
        // The two lists are matched by position: UID 1 belongs to "a", UID 2 to "b", and UID 9 to
        // the stranger, who is no friend and is dropped. The entry for "e" comes sixth and has no
        // partner.
        answer(MessengerAction::MergeLineFriends, R"({"CMax": 10, "CNum": 1, "DMax": 20, "DNum": 2,
            "Friend": [{"UID": 1, "C": 1, "D": 1}, {"UID": 2, "C": 1, "D": 1}, {"UID": 3}, {"UID": 4}, {"UID": 9}],
            "Info": [{"LID": "a", "Lv": 10, "LdLv": 1, "LdRk": 0, "Na": "Ann"}, {"LID": "b", "Lv": 10, "LdLv": 1, "LdRk": -1},
                     {"LID": "c", "Lv": 10, "LdLv": 2, "LdRk": 5}, {"LID": "d", "Lv": 11}, {"LID": "stranger", "Lv": 99},
                     {"LID": "e", "Lv": 50}]})");
    }

    Trackable m_listener;
    int m_announcements = 0;
};

TEST_F(Messenger, TheServersRowsAreMergedIntoTheFriendsOfThisAccount) {
    EXPECT_THAT(line().getFriendMids(), ElementsAre("f", "e", "a", "b", "c", "d"));
    merge();
    // The highest level leads, so "d" with 11 comes before the three with 10. Among those the
    // ladder layer decides first, which puts "c" ahead. "f" and "e" got no data and come last.
    EXPECT_THAT(line().getFriendMids(), ElementsAre("d", "c", "b", "a", "f", "e"));
    EXPECT_EQ(line().getFriendByUid(1)->nickName, "Ann");
    // This is "e": its level of 50 was ignored for want of a "Friend" row.
    EXPECT_EQ(line().getFriendAtIndex(5)->level, 0);
    EXPECT_EQ(line().getLineMe()->nickName, "Rowan");
    EXPECT_EQ(m_announcements, 2);

    play(R"(command 2008 {"FriendList": [{"mid": "a"}, {"mid": "d"}]})");
    EXPECT_THAT(line().getFriendMids(), ElementsAre("d", "a"));
    ZPlayer::currPlayer()->setUserID(7);
    // The friends belong to the account they were loaded for, so another user ID sees an empty
    // list.
    EXPECT_EQ(line().getFriendsCount(), 0);
}

TEST_F(Messenger, GiftsAreCountedAndTheirReceiversTold) {
    merge();
    m_announcements = 0;
    // An answer with ACTION_COM 1 is a refusal, and the friend can still be given energy
    // afterwards.
    answer(MessengerAction::GiveEnergy, R"({"ACTION_COM": 1, "UID": 1})");
    EXPECT_TRUE(line().getFriendByUid(1)->enableGive);

    answer(MessengerAction::GiveEnergy, R"({"UID": 1})");
    play(R"(expect sent commands/1040 {"toMids": ["a"], "templateID": "zengsong"})");
    // UID 77 is unknown, so the message goes to "b" alone, but the count follows Num and rises by
    // 2.
    answer(MessengerAction::GiveEnergyToAll, R"({"Num": 2, "Friend": [2, 77]})");
    play(R"(expect sent commands/1040 {"toMids": ["b"]})");
    EXPECT_EQ(confirmBox(), "Friends who got energy from you: 2");
    answer(MessengerAction::GiveEnergyToAll, R"({"Num": 1, "Friend": []})");
    play(R"(expect sent commands/1040 {"toMids": []})");
    confirmBox();

    answer(MessengerAction::CollectEnergy, R"({"UID": 1})");
    EXPECT_TRUE(line().getFriendByUid(2)->enableGot);
    answer(MessengerAction::CollectEnergyFromAll, R"({"Num": 3, "Friend": [2]})");
    EXPECT_EQ(confirmBox(), "Gifts of energy collected: 3");

    // Given starts at DNum 2 and grows by 1, 2 and 1 to 6. Collected starts at CNum 1 and grows by
    // 1 and 3 to 5.
    EXPECT_EQ(line().getGiven().done, 6);
    EXPECT_EQ(line().getCollected().done, 5);
    for (const int uid : {1, 2}) {
        EXPECT_FALSE(line().getFriendByUid(uid)->enableGive || line().getFriendByUid(uid)->enableGot);
    }
    EXPECT_EQ(m_announcements, 6);
}

TEST_F(Messenger, AFriendIsInvitedAtMostOnceADay) {
    ZLineFriendManager::sendLineMsgForInvate("f");
    play(R"(tap ZSinaShareBox/onOkClick
            expect sent commands/1040 {"toMids": ["f"], "templateID": "yaoqing", "param": "25CA"})");
    ZLineFriendManager::sendLineMsgForInvate("f");
    play("wait 0.2\nexpect absent ZSinaShareBox");

    // The time of the invitation is kept in the settings under the friend's own mid. Exactly 86400
    // seconds later is still too early; one second more is enough.
    const int invited = parseInt(ZGameConfig::getConfig("f", false));
    ZGameTime::setServerTime(invited + 86400);
    EXPECT_FALSE(ZLineFriendManager::isLineFriendCanInvate("f"));
    ZGameTime::setServerTime(invited + 86401);
    EXPECT_TRUE(ZLineFriendManager::isLineFriendCanInvate("f"));
}

TEST_F(Messenger, EachKnownAchievementOffersOnePost) {
    const ZAchieve& achievement = ZAchieve::achievelist.front();
    // The id 987654 matches no achievement and gets no box, so after one confirmation none is
    // left.
    play(fmt::format(R"(push 2102 {{"Achieve": [987654, {}]}}
                        tap ZSinaShareBox/onOkClick
                        expect sent commands/1039 {{"feedId": 2, "object": "I have earned the achievement \"{}\" in Tovra!"}}
                        expect absent ZSinaShareBox)",
                     achievement.id, achievement.name));
}

TEST_F(Messenger, TheListIsAskedForAgainEveryHour) {
    // The waits add up to 3600 seconds. Nothing may have been sent at 3500, which rules out a
    // shorter interval.
    play("wait 3500 fast\nexpect unsent commands/1038\nwait 100 fast\nexpect sent commands/1038 {\"force\": 1}");
}

} // namespace
