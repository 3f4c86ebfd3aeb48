/// The guild's records read from replies, and the rules that its screens share.
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

using test::json;

class GuildModelTest : public testing::Test {
protected:
    // Builds a record with just the fields that the job rules use; a second job of 0 stands for
    // none.
    static _tFcMemInfo member(int uid, int jobId, int secondJob = 0) {
        _tFcMemInfo info;
        info.uid = uid;
        info.job = jobId;
        info.secondJob = secondJob;
        return info;
    }

    // Held by the fixture, so the sample tables are in place for the whole of each test.
    test::SampleTables m_tables;
};

TEST_F(GuildModelTest, AMemberIsReadInEitherForm) {
    _tFcMemInfo info;
    ZFactionHelper::ParseFcMemInfo(info, json(R"({"UID": 7, "Job": 2, "Point": 40, "UBInfo": {"Name": "Somchai",
        "Level": 31, "LT": 900}, "DonateList": [{"DID": 1, "Num": 2}]})"),
                                   "UBInfo");
    EXPECT_EQ(info.uid, 7);
    EXPECT_EQ(info.name, "Somchai");
    EXPECT_EQ(info.level, 31);
    EXPECT_EQ(info.lastLogin, 900);
    EXPECT_EQ(info.point, 40);
    ASSERT_EQ(info.donates.size(), 1U);
    EXPECT_EQ(info.donates[0].num, 2);

    // Without its user block a dictionary is a user block itself: the member's own keys are not read.
    ZFactionHelper::ParseFcMemInfo(info, json(R"({"Name": "Malee", "Job": 6, "Point": 5})"), "UBInfo");
    // The record is reused without being cleared, so job 2, 40 points and user 7 are left from the
    // first reading; the outer Job 6 and Point 5 are ignored.
    EXPECT_EQ(info.name, "Malee");
    EXPECT_EQ(info.job, 2);
    EXPECT_EQ(info.point, 40);
    EXPECT_EQ(info.uid, 7);

    // The guild block of a ranking row wins over the member's own job and points.
    ZFactionHelper::ParseFcMemInfo(info, json(R"({"UID": 7, "UBInfo": {}, "Job": 1, "Point": 3,
        "UCInfo": {"CName": "Naga", "CJob": 8, "CPoint": 99}})"),
                                   "UBInfo");
    // The empty UBInfo makes this the member form again, so Job 1 and Point 3 could be read, but
    // CJob 8 and CPoint 99 take their place.
    EXPECT_EQ(info.job, 8);
    EXPECT_EQ(info.point, 99);
    EXPECT_EQ(info.clanName, "Naga");
}

TEST_F(GuildModelTest, MembersSortByTheHigherJobThenByUserIdWithTheEmptyLast) {
    std::vector<_tFcMemInfo> list;
    ZFactionHelper::ParseFcMemArrInfo(list, json(R"([
        {"UID": 30, "Job": 1, "UBInfo": {}}, {"UID": 0, "Job": 6, "UBInfo": {}}, {"UID": 12, "Job": 6, "UBInfo": {}},
        {"UID": 5, "Job": 2, "SJ": 7, "UBInfo": {}}, {"UID": 9, "Job": 8, "UBInfo": {}}, {"UID": 4, "Job": 6, "UBInfo": {}}
    ])"),
                                      "UBInfo", true);
    std::vector<int> order;
    order.reserve(list.size());
    for (const auto& info : list) {
        order.push_back(info.uid);
    }
    // User 5 counts with the second job, 7, and so comes right after job 8. Users 4, 12 and 0
    // share job 6; the empty one goes behind its equals, yet stays ahead of user 30 with job 1.
    EXPECT_THAT(order, testing::ElementsAre(9, 5, 4, 12, 0, 30));
}

TEST_F(GuildModelTest, ListsStartFromWhatStoodAtEachPlace) {
    std::vector<_tFcTechInfo> techs;
    ZFactionHelper::ParseFcTechInfo(techs, json(R"([{"ID": 101, "Lv": 3}, {"ID": 104}])"));
    ZFactionHelper::ParseFcTechInfo(techs, json(R"([{"ID": 114}])"));
    // A shorter list cuts the old one down: two technologies become one, and null leaves none.
    ASSERT_EQ(techs.size(), 1U);
    EXPECT_EQ(techs[0].id, 114);
    ZFactionHelper::ParseFcTechInfo(techs, json("null"));
    EXPECT_TRUE(techs.empty());

    std::vector<_tFcGoldAct> feed{{1, "old"}};
    ZFactionHelper::ParseFcGoldAckInfo(feed, json(R"([{"ID": 2, "Desc": "new"}])"));
    // The feed is the exception among these lists: new entries join the old ones instead of
    // replacing them.
    EXPECT_EQ(feed.size(), 2U);
}

TEST_F(GuildModelTest, ShopSlotsFromAHundredComeFirst) {
    std::vector<_tFcShopItemInfo> slots;
    ZFactionHelper::ParseFcShopItemInfo(slots, json(R"([{"SlotID": 5}, {"SlotID": 100}, {"SlotID": 3},
        {"SlotID": 101}])"));
    std::vector<int> order;
    order.reserve(slots.size());
    for (const auto& slot : slots) {
        order.push_back(slot.slotId);
    }
    // Both groups are sorted upwards within themselves, so 100 and 101 precede 3 and 5.
    EXPECT_THAT(order, testing::ElementsAre(100, 101, 3, 5));
}

TEST_F(GuildModelTest, ALeaderWithoutHisBlockIsNoMember) {
    _tFcItemInfo clan;
    ZFactionHelper::ParseFcItemInfo(clan, json(R"({"CreateUID": 3, "CreateUBInfo": {"Name": "Arun"}})"));
    EXPECT_EQ(clan.leader.uid, 3);
    EXPECT_EQ(clan.leader.name, "Arun");
    ZFactionHelper::ParseFcItemInfo(clan, json(R"({"CreateUID": 3})"));
    // The same record held Arun before. A creator's id without the user block must not leave him
    // there, so the id is reset to 0 although the reply names 3.
    EXPECT_EQ(clan.leader.uid, 0);

    std::vector<_tFcRankFc> rows;
    ZFactionHelper::ParseFcRankInfo(rows, json(R"([{"UID": 2000000000, "CID": 2000000000}])"));
    // Each number fits an int, but their sum of 4000000000 does not. The row's id stops at the
    // largest int instead of wrapping round to a negative one.
    EXPECT_EQ(rows[0].id, std::numeric_limits<int>::max());
}

TEST_F(GuildModelTest, JobNamesStayInTheTable) {
    EXPECT_EQ(ZFactionHelper::GetJobName(8), text("ZMP_JOB_HEAD"));
    // Job 8 is the last with a name, so 9 tests the first place past the end and -1 the one before
    // a valid start.
    for (const int outside : {-1, 9, 1000}) {
        EXPECT_EQ(ZFactionHelper::GetJobName(outside), text("ZHELL_NONE")) << outside;
    }
    EXPECT_EQ(ZFactionHelper::GetJobName(member(1, 6, 7)), text("ZMP_JOB_ZHANGLAO") + "*" + text("ZMP_JOB_ANGEL"));
}

TEST_F(GuildModelTest, JobExperienceCountsAgainstTheFirstThresholdAbove) {
    // The sample's thresholds are 500, 2000 and 6000.
    struct Case {
        int job;
        int totalPoint;
        const char* shown;
        float percent;
    };
    // The total alone picks the threshold for jobs 1 and 2: 50 is measured against 500, and 1000
    // against 2000, which gives 50 percent. Above 6000 no threshold is left and the result is 0/0
    // with 0 percent. Job 6 shows the last threshold as full whatever its points, here only 10.
    for (const Case& c : {Case{2, 50, "50/500", 10}, Case{1, 1000, "1000/2000", 50}, Case{2, 7000, "0/0", 0},
                          Case{6, 10, "6000/6000", 100}}) {
        _tFcMemInfo info = member(1, c.job);
        info.totalPoint = c.totalPoint;
        EXPECT_EQ(ZFactionHelper::GetJobExp(info), c.shown);
        EXPECT_FLOAT_EQ(ZFactionHelper::GetJobExpPrecent(info), c.percent);
    }
}

TEST_F(GuildModelTest, RightsComeFromEitherJob) {
    EXPECT_TRUE(ZFactionHelper::CheckPrvKick(member(1, 8)));
    EXPECT_FALSE(ZFactionHelper::CheckPrvKick(member(1, 6)));
    EXPECT_TRUE(ZFactionHelper::CheckPrvAdd(member(1, 6)));
    // Job 2 alone has no such right; it comes from the second job, 7.
    EXPECT_TRUE(ZFactionHelper::CheckPrvKick(member(1, 2, 7)));
    EXPECT_FALSE(ZFactionHelper::CheckPrvAdd(member(1, 2)));
    // A job without a row in the table grants nothing.
    EXPECT_FALSE(ZFactionHelper::CheckPrvAdd(member(1, 99)));
}

TEST_F(GuildModelTest, RequirementsAndBuildingsFollowTheTechnologies) {
    const std::vector<_tFcTechInfo> techs{{101, 0, 3}, {104, 0, 0}};
    // A requirement reads "id;level" and is met from that level upwards, so level 3 satisfies both
    // 3 and 2. The id 0 means that nothing is needed, whatever level follows it.
    for (const char* met : {"0", "0;5", "101;3", "101;2"}) {
        EXPECT_TRUE(ZFactionHelper::CanTechLevelUp(met, techs)) << met;
    }
    // Text that cannot be read counts as unmet, unlike a plain 0, so a broken table row blocks the
    // upgrade.
    for (const char* unmet : {"101;4", "105;1", "", "garbage"}) {
        EXPECT_FALSE(ZFactionHelper::CanTechLevelUp(unmet, techs)) << unmet;
    }
    EXPECT_TRUE(ZFactionHelper::isBuildingOpen(1, techs));  // needs nothing
    EXPECT_TRUE(ZFactionHelper::isBuildingOpen(2, techs));  // the hall at 2
    EXPECT_FALSE(ZFactionHelper::isBuildingOpen(5, techs)); // the shop at 1
    EXPECT_FALSE(ZFactionHelper::isBuildingOpen(4, techs)); // a technology that the guild lacks
    EXPECT_TRUE(ZFactionHelper::isBuildingOpen(99, techs)); // no row
}

TEST_F(GuildModelTest, TechnologyProgressNeverDividesByZeroOrReadsPastTheTable) {
    // The values are id, experience and level: 500 of the 1000 needed at level 0 is 50 percent.
    EXPECT_FLOAT_EQ((_tFcTechInfo{101, 500, 0}).getExpPre(), 50);
    EXPECT_EQ((_tFcTechInfo{101, 500, 0}).getExpStr(), "500/1000");
    // Level 10 is the last, with nothing more to fill, so it shows as full and with a text instead
    // of a fraction.
    EXPECT_FLOAT_EQ((_tFcTechInfo{101, 0, 10}).getExpPre(), 100);
    EXPECT_EQ((_tFcTechInfo{101, 0, 10}).getExpStr(), text("ZMP_TECH_LV_MAX"));
    // One level past the end, one below the start, and an id that the table lacks.
    for (const _tFcTechInfo& outside : {_tFcTechInfo{101, 5, 11}, _tFcTechInfo{101, 5, -1}, _tFcTechInfo{7, 5, 0}}) {
        EXPECT_EQ(outside.getExpPre(), 0);
        EXPECT_EQ(outside.getExpStr(), "");
    }
}

TEST_F(GuildModelTest, SmallRules) {
    // Ranks count from 0 but are shown from 1. With a list of 10 the last valid index is 9, so 10
    // is already unranked.
    EXPECT_EQ(ZFactionHelper::rank2str(0, 10), "1");
    EXPECT_EQ(ZFactionHelper::rank2str(10, 10), text("ZMP_NIN_RANK"));
    EXPECT_EQ(ZFactionHelper::rank2str(-1, 10), text("ZMP_NIN_RANK"));
    EXPECT_EQ(ZFactionHelper::GetFcIconById(3), "guild_icon_3.png");
    EXPECT_EQ(ZFactionHelper::GetFcIconById(404), "guild_icon_1.png");
    EXPECT_EQ(ZFactionHelper::replaceln("a\nb\n"), "a b ");
    EXPECT_EQ(ZFactionHelper::lvupstr("101;3"), text("ZMP_TECH_LVUP_NEED", "Guild Hall", 3));
    EXPECT_EQ(ZFactionHelper::lvupstr("0"), text("ZHELL_NONE"));

    ZGameTime::setServerTime(10 * 86400);
    EXPECT_EQ(ZFactionHelper::GetLastLoginDay(8 * 86400), 2);
    // Three days and one second have passed, and only whole days count.
    EXPECT_EQ(ZFactionHelper::GetLastLoginDay(7 * 86400 - 1), 3);

    ZFactionHelper::ParseKeyDonateInfo(json(R"([{"DID": 2, "MNum": 10, "MaxNum": 3}])"));
    // A second reading adds kind 3 and must leave kind 2 as it was. An unknown kind, such as 77,
    // gives a record of zeros rather than an error.
    ZFactionHelper::ParseKeyDonateInfo(json(R"([{"DID": 3}])"));
    EXPECT_EQ(ZFactionHelper::GetDonateByID(2).mNum, 10);
    EXPECT_EQ(ZFactionHelper::GetDonateByID(77).maxNum, 0);
}

TEST_F(GuildModelTest, TheStatusReadsOnlyTheBlocksThatAReplyHolds) {
    // The result tells whether the reply held a block that the status knows.
    EXPECT_FALSE(ZFaction::readReply(json(R"({"Other": 1})")));
    EXPECT_TRUE(ZFaction::readReply(json(R"({"ClanInfo": {"Name": "Garuda"}, "ClanTech": [{"ID": 101, "Lv": 2}]})")));
    EXPECT_EQ(ZFaction::getFcInfo()->name, "Garuda");
    ASSERT_NE(ZFaction::getTechInfoByID(101), nullptr);
    EXPECT_EQ(ZFaction::getTechInfoByID(101)->lv, 2);
    EXPECT_EQ(ZFaction::getTechInfoByID(104), nullptr);
    EXPECT_EQ(ZFaction::getTechInfoByIdx(1), nullptr);
    EXPECT_TRUE(ZFaction::readReply(json(R"({"ClanBox": {"AngelList": [{"UID": 4, "UBInfo": {"Name": "Dao"}}]}})")));
    // The status is shared and outlives a reply: this one brought only the box, so the guild's
    // name from the earlier reply must still stand.
    EXPECT_EQ(ZFaction::getFcInfo()->name, "Garuda");
    EXPECT_EQ(ZFaction::getBoxInfo()->angels.at(0).name, "Dao");
}

} // namespace
} // namespace game
