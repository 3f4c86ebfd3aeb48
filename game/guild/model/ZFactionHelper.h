/// The readers of the guild's replies, and the rules that several guild screens apply.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/guild/model/FcRecords.h"
#include "platform/core/Color.h"
#include "platform/core/DataView.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The jobs of the guild, as the server numbers them.
namespace job {
inline constexpr int kNone = 0;
inline constexpr int kNormal = 1;
inline constexpr int kElite = 3; ///< The last that rises with contribution.
inline constexpr int kDisciple = 4;
inline constexpr int kGuardian = 5;
inline constexpr int kElder = 6;
inline constexpr int kAngel = 7;
inline constexpr int kHead = 8;
} // namespace job

/// Members who have not logged in for longer than this are inactive.
inline constexpr int kInactiveDays = 2;

/// What the slogan's edit box holds, on founding a guild as in the leader's settings.
inline constexpr int kSloganLimit = 60;

class ZFactionHelper {
public:
    /// A dictionary that holds `name` is a member with its user block under that key; any other is a user block alone.
    /// Fields that the form does not name keep their values.
    static void ParseFcMemInfo(_tFcMemInfo& info, DataView dict, std::string_view name);
    static void ParseFcItemInfo(_tFcItemInfo& info, DataView dict);
    static void ParseFcDetailInfo(_tFcDetailInfo& info, DataView dict);
    static void ParseFcRankItem(_tFcRankItem& info, DataView dict);
    static void ParseFcGoldUserInfo(_tFcGoldUser& info, DataView dict);
    static void ParseFcCaveDetailInfo(_tFcCaveDetailInfo& info, DataView dict);

    /// The list readers resize the list first, so element i starts from what stood there.
    static void ParseFcMemArrInfo(std::vector<_tFcMemInfo>& list, DataView array, std::string_view name, bool sort);
    static void ParseFcItemArrInfo(std::vector<_tFcItemInfo>& list, DataView array);
    static void ParseFcTechInfo(std::vector<_tFcTechInfo>& list, DataView array);
    static void ParseFcDonateInfo(std::vector<_tFcDonate>& list, DataView array);
    static void ParseFcEventInfo(std::vector<_tFcEventInfo>& list, DataView array);
    /// Appends: the feed keeps its earlier lines.
    static void ParseFcGoldAckInfo(std::vector<_tFcGoldAct>& list, DataView array);
    static void ParseFcFygItemInfo(std::vector<_tFcFygItemInfo>& list, DataView array);
    static void ParseFcCaveInfo(std::vector<_tFcCaveInfo>& list, DataView array);
    static void ParseFcShopItemInfo(std::vector<_tFcShopItemInfo>& list, DataView array);
    static void ParseFcRankInfo(std::vector<_tFcPaRankItem>& list, DataView array);
    static void ParseFcRankInfo(std::vector<_tFcRankFc>& list, DataView array);
    static void ParseFcRankInfo(std::vector<_tFcRankItem>& list, DataView array);

    /// The kinds of donation only grow: one that a reply leaves out keeps its values.
    static void ParseKeyDonateInfo(DataView array);
    static const _tFcKeyDonate& GetDonateByID(int did);

    /// A job outside the table reads as no job.
    static std::string GetJobName(int job);
    /// With "*" and the angel's name for a member who is also an angel.
    static std::string GetJobName(const _tFcMemInfo& member);
    static std::string GetJobExp(const _tFcMemInfo& member);
    static float GetJobExpPrecent(const _tFcMemInfo& member);
    /// May accept applicants; may remove members. By the job or the second job.
    static bool CheckPrvAdd(const _tFcMemInfo& member);
    static bool CheckPrvKick(const _tFcMemInfo& member);
    /// Of a requirement "technology;level", or one that begins with "0" for none, against the player's guild.
    static bool CanTechLevelUp(std::string_view requirement);
    static bool CanTechLevelUp(std::string_view requirement, const std::vector<_tFcTechInfo>& techs);
    static std::string lvupstr(std::string_view requirement);
    /// An id without a row has the picture of icon 1.
    static std::string GetFcIconById(int id);
    static int GetLastLoginDay(int time);
    static std::string rank2str(int rank, int count);
    static std::string replaceln(std::string_view text);
    /// A slogan the guild may take: 4 to 30 characters of free text.
    static bool isSloganAllowed(std::string_view slogan);

    /// Whether the building under that tag is open with these technologies.
    static bool isBuildingOpen(int tag, const std::vector<_tFcTechInfo>& techs);
    /// The name's colour of a member: gold for the leader, blue for an office holder, none for the rest.
    static std::optional<Color> jobColor(const _tFcMemInfo& member);
    /// The technology of that id in a list; null when it lacks it.
    static const _tFcTechInfo* findTech(const std::vector<_tFcTechInfo>& techs, int id);
};

} // namespace game
