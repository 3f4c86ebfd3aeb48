/*
 * Covers the wording of ladder ranks and the replay window, from loading a list to watching a
 * replay and opening a player's card group. The window cases share one set of scripted replies and
 * run in one session, so each case ends back in the main city, where the next one starts.
 */
#include "game/battle/BattleActions.h"
#include "game/battle/replay/ZReplayWindow.h"
#include "game/foundation/text/LadderRank.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleTables.h"

#include <fmt/format.h>

namespace game {
namespace {

TEST(LadderRank, IsCappedBelowTheTopLayer) {
    const test::SampleTables tables;
    // Ranks are stored from zero and shown from one: 499 reads as 500. In layer 3 the next rank
    // becomes 500+, while layer 4 still shows 501.
    EXPECT_EQ(ladderRank2str(-1, 4), "--");
    EXPECT_EQ(ladderRank2str(0, 1), "1st");
    EXPECT_EQ(ladderRank2str(499, 3), "500");
    EXPECT_EQ(ladderRank2str(500, 3), "500+");
    EXPECT_EQ(ladderRank2str(500, 4), "501");
}

TEST(ReplayInfo, AChallengedPlayerFallsOnlyToSomeoneBelow) {
    const test::SampleTables tables;
    ReplayInfo info;
    // The stored ranks are zero-based here too. Player 1 at 20 loses the place to a challenger at
    // 30 and is shown 31; a challenger at 10 already stands higher, so nothing changes hands and
    // 21 stays.
    info.ranks = {30, 20};
    EXPECT_EQ(info.describeRankOf(1), "You fell to rank 31");
    info.ranks = {10, 20};
    EXPECT_EQ(info.describeRankOf(1), "You stay at rank 21");
}

using Replays = test::GameTest;

TEST_F(Replays, EachTypeIsWatchedWithItsOwnAction) {
    struct Case {
        ActionCode list;
        int type;
        const char* watch;
        int otherId;
    };
    const Case cases[] = {
        {BattleAction::ListTournamentReplays, 6, R"(1209 exactly {"PID": 9, "PPID": 77})", 77},
        {BattleAction::ListMatchReplays, 8, R"(1212 exactly {"PID": 9, "PPID": 77})", 77},
        // The answer is not that of the list's action + 1, so it starts nothing.
        {BattleAction::ListMatchReplays, 2, R"(1203 exactly {"PID": 9})", 0},
        {BattleAction::ListReplays, 1, R"(1206 exactly {"PID": 9, "MapID": 1011})", 0},
    };
    play("include common/login.steps\nreply 1209 always {\"ACTION_COM\": 1}\nreply 1212 always {\"ACTION_COM\": 1}\n"
         "reply 1206 always {}\nreply 1214 always {\"ACTION_COM\": 1}");
    for (const Case& given : cases) {
        // Braces are doubled because this is a format string; the watch text goes in as an
        // argument and keeps single ones.
        play(fmt::format(R"(reply {} {{"PlayBackInfo": [{{"PID": 9, "Type": {}, "Active": 1, "Win": 1, "Player": [
                                {{"UID": 5, "Avatar": 6006}}, {{"UID": 6, "Avatar": 6007}}]}}]}})",
                         toInt(given.list), given.type));
        // The request carries both PPID and MapID in all the cases, so the exact payloads below
        // prove that a type sends on just the one it needs, or neither.
        present<ZReplayWindow>()->initWithRequest(
            make<ZDataRequest>(given.list, Params{{"PPID", 77}, {"MapID", 1011}}));
        play(fmt::format(R"(until ZReplayWindow
                            expect count m_pMarkIcon {}
                            expect hidden m_pLadderInfo
                            tap onReplayClick
                            expect sent {})",
                         given.type == 1 ? 0 : 1, given.watch));
        confirmBox();
        play(fmt::format(R"(tap onCardGroupClick#1
                            expect sent 1214 exactly {{"UID": 6, "BattleType": {}, "OtherID": {}}})",
                         given.type, given.otherId));
        confirmBox();
        play("expect ZReplayWindow\ntap btn_back\nuntil ZMainCityWindow");
    }
}

} // namespace
} // namespace game
