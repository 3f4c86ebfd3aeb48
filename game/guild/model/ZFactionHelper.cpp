/*
 * Copies the server's dictionaries into the guild's records key by key, and answers the screens'
 * questions about jobs, technologies and icons from the configuration tables. The readers nest: a
 * guild or a ranking row passes its inner blocks to the member reader, and most lists go through
 * one shared template that fills existing elements in place. Because records are reused, a field
 * that a reader does not write keeps its former value. The kinds of donation are the one state
 * kept here; they must be read from a reply before a lookup can return real figures.
 */
#include "game/guild/model/ZFactionHelper.h"

#include "game/common/text/ZUserTextChecks.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/guild/model/ZFaction.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game {
namespace {

// Indexed by job number, so the order must follow the constants in the job namespace, from kNone
// at 0 to kHead at 8. Entry 0 also serves numbers outside the table.
constexpr std::array<std::string_view, 9> kJobNames{
    "ZHELL_NONE",   "ZMP_JOB_NORMAL",   "ZMP_JOB_SENIOR", "ZMP_JOB_ELITE", "ZMP_JOB_ZHENCHUAN",
    "ZMP_JOB_HUFA", "ZMP_JOB_ZHANGLAO", "ZMP_JOB_ANGEL",  "ZMP_JOB_HEAD",
};

constexpr int kSecondsADay = 86400;
constexpr int kFirstHighSlot = 100;
constexpr Color kHeadColor{255, 222, 0};
constexpr Color kOfficeColor{16, 195, 239};

// A map keeps its elements in place as others are added, so a reference from GetDonateByID stays
// valid after later replies, though its values may change.
std::map<int, _tFcKeyDonate>& donates() {
    static std::map<int, _tFcKeyDonate> kinds;
    return kinds;
}

/// Resizes the list to the array and fills each element from its counterpart.
template <class Record, class Parse>
void parseList(std::vector<Record>& list, DataView array, Parse parse) {
    // Elements that remain are not reset, and added ones start from their defaults. A parse
    // function must therefore write each field whose old value must not linger.
    list.resize(array.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        parse(list[index], array.at(static_cast<std::ptrdiff_t>(index)));
    }
}

// Leaves the uid alone, because the block does not carry it: whoever passes a bare block sets the
// uid separately, as the guild reader does for the leader. Cards stay as they were when the block
// has none.
void parseUserBlock(_tFcMemInfo& info, DataView dict) {
    info.name = dict["Name"].asString();
    info.avatar = dict["Avatar"].asInt();
    info.level = dict["Level"].asInt();
    info.lastLogin = dict["LT"].asInt();
    if (dict.has("Card")) {
        info.cards = dict["Card"].asInts();
    }
    info.allHp = dict["AllHP"].asInt();
    info.hp = dict["HP"].asInt();
}

/// A member's rank for the list: the higher of the two jobs.
int orderKey(const _tFcMemInfo& member) {
    return std::max(member.job, member.secondJob);
}

bool comesFirst(const _tFcMemInfo& a, const _tFcMemInfo& b) {
    if (orderKey(a) != orderKey(b)) {
        return orderKey(a) > orderKey(b);
    }
    // Among equal ranks, entries without a member go last; a plain comparison of ids would put
    // their 0 ahead of the positive ones.
    if ((a.uid == 0) != (b.uid == 0)) {
        return b.uid == 0;
    }
    return a.uid < b.uid;
}

// The total contribution that GetJobExp and GetJobExpPrecent measure a job's rung against.
int threshold(int jobId) {
    return ZFcMember::memberById(jobId).exp;
}

} // namespace

void ZFactionHelper::ParseFcMemInfo(_tFcMemInfo& info, DataView dict, std::string_view name) {
    if (!dict.has(name)) {
        parseUserBlock(info, dict);
        return;
    }
    info.uid = dict["UID"].asInt();
    // Calls itself on the inner block with the same name. As long as that block has no key of that
    // name, the call ends in parseUserBlock and the member's own fields follow here.
    ParseFcMemInfo(info, dict[name], name);
    info.askTime = dict["AskTime"].asInt();
    info.joinTime = dict["JT"].asInt();
    info.job = dict["Job"].asInt();
    info.secondJob = dict["SJ"].asInt();
    info.point = dict["Point"].asInt();
    info.totalPoint = dict["TP"].asInt();
    info.todayPoint = dict["DP"].asInt();
    info.canPen = dict["CanPen"].asInt();
    ParseFcDonateInfo(info.donates, dict["DonateList"]);
    info.rank = dict["Rank"].asInt();
    info.hurt = dict["Hurt"].asInt();
    info.teamJob = dict["TeamJob"].asInt();
    // Read after "Job" and "Point", so the values in this block replace those just taken from the
    // member.
    if (const DataView clan = dict["UCInfo"]) {
        info.clanName = clan["CName"].asString();
        info.job = clan["CJob"].asInt();
        info.point = clan["CPoint"].asInt();
    }
    // Comes after the user block, so cards given on the member itself win over those in the block.
    if (dict.has("Card")) {
        info.cards = dict["Card"].asInts();
    }
    info.state = dict["State"].asInt();
}

void ZFactionHelper::ParseFcItemInfo(_tFcItemInfo& info, DataView dict) {
    info.clanId = dict["ClanID"].asInt();
    info.icon = dict["Icon"].asInt();
    if (const DataView leader = dict["CreateUBInfo"]) {
        // Set before the parse: a bare user block leaves it standing, while a block in the member
        // form replaces it with its own "UID".
        info.leader.uid = dict["CreateUID"].asInt();
        ParseFcMemInfo(info.leader, leader, "UBInfo");
    } else {
        // Only the uid is cleared; the name and the rest stay from the previous leader, so the uid
        // alone tells that there is none.
        info.leader.uid = 0;
    }
    info.name = dict["Name"].asString();
    info.word = dict["Word"].asString();
    info.notice = dict["Notice"].asString();
    info.level = dict["Level"].asInt();
    info.num = dict["Num"].asInt();
    info.maxNum = dict["MaxNum"].asInt();
    info.askStatus = dict["AskStatus"].asInt();
    info.speed = dict["Speed"].asInt();
    info.maxSpeed = dict["MaxSpeed"].asInt();
    info.rank = dict["Rank"].asInt();
}

void ZFactionHelper::ParseFcDetailInfo(_tFcDetailInfo& info, DataView dict) {
    info.askNum = dict["AskNum"].asInt();
    info.material = dict["Material"].asInt();
    info.maxMat = dict["MaxMat"].asInt();
    info.angelGold = dict["AngelGold"].asInt();
    info.nextAngelTime = dict["NextAngelTime"].asInt();
    info.curNum = dict["CurNum"].asInt();
    info.maxNum = dict["MaxNum"].asInt();
    // As with a guild's leader, the uid stands beside the block and is set before the block is
    // parsed.
    info.boss.uid = dict["BossUID"].asInt();
    info.penEndTime = dict["PenETime"].asInt();
    ParseFcMemInfo(info.boss, dict["BossUBInfo"], "UBInfo");
    // The three office lists keep the server's order, since the last argument turns sorting off.
    ParseFcMemArrInfo(info.angels, dict["AngelList"], "UBInfo", false);
    ParseFcMemArrInfo(info.elders, dict["ZhanglaoList"], "UBInfo", false);
    ParseFcMemArrInfo(info.guardians, dict["HufaList"], "UBInfo", false);
}

void ZFactionHelper::ParseFcRankItem(_tFcRankItem& info, DataView dict) {
    ParseFcItemInfo(info.clan, dict["CInfo"]);
    info.point = dict["Point"].asInt();
    info.rank = dict["Rank"].asInt();
    info.max = dict["Max"].asInt();
    info.rid = dict["RID"].asInt();
    info.rNum = dict["RNum"].asInt();
}

void ZFactionHelper::ParseFcGoldUserInfo(_tFcGoldUser& info, DataView dict) {
    info.battleNum = dict["BattleNum"].asInt();
    info.maxNum = dict["MaxNum"].asInt();
    info.weekHurt = dict["WeekHurt"].asInt();
    info.hurt = dict["Hurt"].asInt();
    info.rank = dict["Rank"].asInt();
    info.maxRank = dict["MaxRank"].asInt();
    ParseFcMemInfo(info.monster, dict["Monster"], "UBInfo");
}

void ZFactionHelper::ParseFcCaveDetailInfo(_tFcCaveDetailInfo& info, DataView dict) {
    info.state = dict["State"].asInt();
    info.endTime = dict["EndTime"].asInt();
    info.life = dict["Life"].asInt();
    info.lifeBuyGold = dict["LifeBuyGold"].asInt();
    info.akBuff = dict["AKBuff"].asInt();
    info.hpBuff = dict["HPBuff"].asInt();
    info.exSeat = dict["EXSeat"].asInt();
    info.explore = dict["Explore"].asInt();
    info.events = dict["EvtList"].asInts();
    // Without a current event the indexes and the member's uid go back to 0, so that the previous
    // event does not seem to be still running. The member's other fields are left as they were.
    if (const DataView current = dict["CurEvt"]) {
        info.idx = current["Idx"].asInt();
        info.teamIdx = current["TeamIdx"].asInt();
        ParseFcMemInfo(info.member, current["CMInfo"], "UBInfo");
    } else {
        info.idx = 0;
        info.teamIdx = 0;
        info.member.uid = 0;
    }
}

void ZFactionHelper::ParseFcMemArrInfo(std::vector<_tFcMemInfo>& list, DataView array, std::string_view name,
                                       bool sort) {
    parseList(list, array, [name](_tFcMemInfo& info, DataView dict) { ParseFcMemInfo(info, dict, name); });
    // Sorting waits until the whole list is filled, because comesFirst compares the jobs and uids
    // just parsed.
    if (sort) {
        std::sort(list.begin(), list.end(), comesFirst);
    }
}

void ZFactionHelper::ParseFcItemArrInfo(std::vector<_tFcItemInfo>& list, DataView array) {
    parseList(list, array, [](_tFcItemInfo& info, DataView dict) { ParseFcItemInfo(info, dict); });
}

void ZFactionHelper::ParseFcTechInfo(std::vector<_tFcTechInfo>& list, DataView array) {
    parseList(list, array, [](_tFcTechInfo& info, DataView dict) {
        info.id = dict["ID"].asInt();
        info.exp = dict["Exp"].asInt();
        info.lv = dict["Lv"].asInt();
    });
}

void ZFactionHelper::ParseFcDonateInfo(std::vector<_tFcDonate>& list, DataView array) {
    parseList(list, array, [](_tFcDonate& info, DataView dict) {
        info.did = dict["DID"].asInt();
        info.num = dict["Num"].asInt();
    });
}

void ZFactionHelper::ParseFcEventInfo(std::vector<_tFcEventInfo>& list, DataView array) {
    parseList(list, array, [](_tFcEventInfo& info, DataView dict) {
        info.time = dict["Time"].asInt();
        info.msg = dict["Msg"].asString();
    });
}

void ZFactionHelper::ParseFcGoldAckInfo(std::vector<_tFcGoldAct>& list, DataView array) {
    // Unlike the other list readers it does not resize, so a caller that wants only the new lines
    // must empty the list first.
    for (const DataView dict : array) {
        list.push_back({dict["ID"].asInt(), dict["Desc"].asString()});
    }
}

void ZFactionHelper::ParseFcFygItemInfo(std::vector<_tFcFygItemInfo>& list, DataView array) {
    parseList(list, array, [](_tFcFygItemInfo& info, DataView dict) {
        info.id = dict["ID"].asInt();
        info.point = dict["Point"].asInt();
        info.mid = dict["MID"].asInt();
        info.mNum = dict["MNum"].asInt();
        info.status = dict["Status"].asInt();
    });
}

void ZFactionHelper::ParseFcCaveInfo(std::vector<_tFcCaveInfo>& list, DataView array) {
    parseList(list, array, [](_tFcCaveInfo& info, DataView dict) {
        info.caveId = dict["CaveID"].asInt();
        info.state = dict["State"].asInt();
        info.endTime = dict["EndTime"].asInt();
        info.reward = dict["Reward"].asInts();
        info.isGroup = dict["IsGroup"].asInt();
        info.tLimit = dict["TLimit"].asInt();
        info.eNum = dict["ENum"].asInt();
    });
}

void ZFactionHelper::ParseFcShopItemInfo(std::vector<_tFcShopItemInfo>& list, DataView array) {
    parseList(list, array, [](_tFcShopItemInfo& info, DataView dict) {
        info.slotId = dict["SlotID"].asInt();
        // Slot 99 gives 1 and slot 100 gives 0. SortShopItem compares this flag first, so it has
        // to be set before the sort below.
        info.isLow = info.slotId < kFirstHighSlot ? 1 : 0;
        info.cardId = dict["CardID"].asInt();
        info.point = dict["Point"].asInt();
        info.offPoint = dict["OffPoint"].asInt();
        info.gold = dict["Gold"].asInt();
        info.jobs = dict["Job"].asInts();
        info.ex = dict["Ex"].asInt();
    });
    std::sort(list.begin(), list.end(), SortShopItem);
}

void ZFactionHelper::ParseFcRankInfo(std::vector<_tFcPaRankItem>& list, DataView array) {
    parseList(list, array, [](_tFcPaRankItem& info, DataView dict) {
        ParseFcMemInfo(info.member, dict, "UBInfo");
        // Point and rank are taken again from the row: a bare user block does not fill them, and
        // in the member form "CPoint" may have replaced the point.
        info.member.point = dict["Point"].asInt();
        info.member.rank = dict["Rank"].asInt();
        info.rid = dict["RID"].asInt();
        info.rNum = dict["RNum"].asInt();
        info.conNum = dict["ConNum"].asInt();
    });
}

void ZFactionHelper::ParseFcRankInfo(std::vector<_tFcRankFc>& list, DataView array) {
    parseList(list, array, [](_tFcRankFc& info, DataView dict) {
        // Added in 64 bits, so that two large ids cannot overflow an int before the conversion.
        info.id = toInt(dict["UID"].asInt64() + dict["CID"].asInt64());
        info.name = dict["Name"].asString();
        info.clanName = dict["CName"].asString();
        info.unused = 0;
        info.point = dict["Point"].asInt();
        info.rank = dict["Rank"].asInt();
    });
}

void ZFactionHelper::ParseFcRankInfo(std::vector<_tFcRankItem>& list, DataView array) {
    parseList(list, array, [](_tFcRankItem& info, DataView dict) { ParseFcRankItem(info, dict); });
}

void ZFactionHelper::ParseKeyDonateInfo(DataView array) {
    for (const DataView dict : array) {
        const int did = dict["DID"].asInt();
        // Replaces the whole record, so if a reply names a kind twice the last one counts.
        donates()[did] = {did,
                          dict["MType"].asInt(),
                          dict["MNum"].asInt(),
                          dict["MaxNum"].asInt(),
                          dict["Point"].asInt(),
                          dict["Exp"].asInt(),
                          dict["Material"].asInt()};
    }
}

const _tFcKeyDonate& ZFactionHelper::GetDonateByID(int did) {
    // An unknown id adds a record of zeros, its did included, and returns that, so the caller
    // needs no null check but may read a cost and a limit of 0.
    return donates()[did];
}

std::string ZFactionHelper::GetJobName(int jobId) {
    // Both -1 and 9 fall outside the nine names and take entry 0.
    const bool known = jobId >= 0 && jobId < std::ssize(kJobNames);
    return text(kJobNames[known ? static_cast<std::size_t>(jobId) : 0]);
}

std::string ZFactionHelper::GetJobName(const _tFcMemInfo& member) {
    // Only the angel's office shows as a second name; any other second job is left out.
    if (member.secondJob == job::kAngel) {
        return fmt::format("{}*{}", GetJobName(member.job), GetJobName(job::kAngel));
    }
    return GetJobName(member.job);
}

// Climbs the rungs from normal to elite and stops at the first whose threshold is above the
// member's total. If the thresholds were 10, 100 and 500, a total of 120 would read "120/500".
// This relies on thresholds that rise with the job. Jobs above elite no longer depend on
// contribution, so they show the elite threshold on both sides, as a full bar.
std::string ZFactionHelper::GetJobExp(const _tFcMemInfo& member) {
    if (member.job > job::kElite) {
        const int top = threshold(job::kElite);
        return fmt::format("{}/{}", top, top);
    }
    for (int rung = job::kNormal; rung <= job::kElite; ++rung) {
        if (member.totalPoint < threshold(rung)) {
            return fmt::format("{}/{}", member.totalPoint, threshold(rung));
        }
    }
    return "0/0";
}

// Walks the same rungs as GetJobExp, so that the bar agrees with the figures; change both
// together. With a total of 0 or more, a threshold above it cannot be 0, so the division is sound.
float ZFactionHelper::GetJobExpPrecent(const _tFcMemInfo& member) {
    if (member.job > job::kElite) {
        return 100;
    }
    for (int rung = job::kNormal; rung <= job::kElite; ++rung) {
        if (member.totalPoint < threshold(rung)) {
            return percentOf(member.totalPoint, threshold(rung));
        }
    }
    return 0;
}

bool ZFactionHelper::CheckPrvAdd(const _tFcMemInfo& member) {
    // Either row is enough to grant the right. The second job is looked up only above 0, since 0
    // stands for none; CheckPrvKick does the same.
    return ZFcMember::memberById(member.job).mayAccept ||
           (member.secondJob > 0 && ZFcMember::memberById(member.secondJob).mayAccept);
}

bool ZFactionHelper::CheckPrvKick(const _tFcMemInfo& member) {
    return ZFcMember::memberById(member.job).mayKick ||
           (member.secondJob > 0 && ZFcMember::memberById(member.secondJob).mayKick);
}

bool ZFactionHelper::CanTechLevelUp(std::string_view requirement) {
    return CanTechLevelUp(requirement, *ZFaction::getTechInfo());
}

// For "3;2" the guild needs technology 3 at level 2 or higher; at level 1, or without it in the
// list, the answer is false. Only the first character is tested for "no requirement", so an id
// must not be written with a leading zero. Text without a semicolon is never met.
bool ZFactionHelper::CanTechLevelUp(std::string_view requirement, const std::vector<_tFcTechInfo>& techs) {
    if (requirement.starts_with('0')) {
        return true;
    }
    const auto split = requirement.find(';');
    if (split == std::string_view::npos) {
        return false;
    }
    const _tFcTechInfo* tech = findTech(techs, parseInt(requirement.substr(0, split)));
    return tech && tech->lv >= parseInt(requirement.substr(split + 1));
}

std::string ZFactionHelper::lvupstr(std::string_view requirement) {
    if (requirement.starts_with('0')) {
        return text("ZHELL_NONE");
    }
    const auto split = requirement.find(';');
    // Without a semicolon the whole text is read as the id and the level becomes 0.
    const int techId = parseInt(requirement.substr(0, split));
    const int level = split == std::string_view::npos ? 0 : parseInt(requirement.substr(split + 1));
    // The name comes from the technology's first row, so the table must hold at least one row for
    // this id.
    return text("ZMP_TECH_LVUP_NEED", ZFcTech::events[techId].front().name, level);
}

std::string ZFactionHelper::GetFcIconById(int id) {
    const ZFcIcon* icon = ZFcIcon::icons.find(id);
    return (icon ? *icon : ZFcIcon::icons[1]).picture;
}

int ZFactionHelper::GetLastLoginDay(int time) {
    // Counts full days only: 100000 seconds ago gives 1, and 172800 gives 2. The subtraction is
    // done in 64 bits so that it cannot overflow.
    return toInt((static_cast<std::int64_t>(ZGameTime::getServerTime()) - time) / kSecondsADay);
}

std::string ZFactionHelper::rank2str(int rank, int count) {
    // Ranks count from 0 and are shown from 1. With a count of 50, rank 49 reads "50", while 50
    // and -1 get the text instead of a number.
    return rank < 0 || rank >= count ? text("ZMP_NIN_RANK") : fmt::format("{}", rank + 1);
}

std::string ZFactionHelper::replaceln(std::string_view line) {
    std::string copy(line);
    // Each line break becomes one space, so the length does not change.
    std::replace(copy.begin(), copy.end(), '\n', ' ');
    return copy;
}

bool ZFactionHelper::isSloganAllowed(std::string_view slogan) {
    return ZUserTextChecks::checkUserText(slogan, true, 4, 30);
}

bool ZFactionHelper::isBuildingOpen(int tag, const std::vector<_tFcTechInfo>& techs) {
    const ZFcBuilding* building = ZFcBuilding::buildings.find(tag);
    // A tag without a row counts as open, as does a building that requires no technology.
    // Otherwise a technology missing from the list keeps it closed, just as too low a level does.
    if (!building || building->requiredTech == 0) {
        return true;
    }
    const _tFcTechInfo* tech = findTech(techs, building->requiredTech);
    return tech && tech->lv >= building->requiredLevel;
}

std::optional<Color> ZFactionHelper::jobColor(const _tFcMemInfo& member) {
    // The head is tested first, because job 8 would also pass the office test below. A disciple at
    // 4 gets no colour, but a normal member with second job 7 gets the office colour.
    if (member.job == job::kHead) {
        return kHeadColor;
    }
    if (member.job > job::kDisciple || member.secondJob > job::kDisciple) {
        return kOfficeColor;
    }
    return std::nullopt;
}

const _tFcTechInfo* ZFactionHelper::findTech(const std::vector<_tFcTechInfo>& techs, int id) {
    const auto found =
        std::find_if(techs.begin(), techs.end(), [id](const _tFcTechInfo& tech) { return tech.id == id; });
    // Points into the caller's list, so it must not be kept once that list is resized or
    // destroyed.
    return found == techs.end() ? nullptr : &*found;
}

} // namespace game
