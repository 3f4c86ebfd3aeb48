/*
 * Shows another guild from a single details reply. show builds the box, lets initWithResult parse
 * the reply's blocks into the box's own fields and presents it once resetUI has filled the labels
 * from them. Levels and open buildings are looked up in the parsed technology list, so parsing has
 * to come before drawing.
 */
#include "game/guild/hub/ZFactionDetailInfo.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionDetailCell> kRegisteredCell;
const Registered<ZFactionDetailInfo> kRegistered;

constexpr int kHallTech = 101;

/// Without the technology that a label shows there is nothing to say.
std::string levelOf(const _tFcTechInfo* tech, std::string_view key = {}) {
    if (!tech) {
        return {};
    }
    // A technology at level 5 gives Lv5 without a key; with a key, the level goes into that
    // localized text instead.
    return key.empty() ? fmt::format("Lv{}", tech->lv) : text(key, tech->lv);
}

} // namespace

ZFactionDetailCell::ZFactionDetailCell() {
    bind("m_pJob", m_pJob);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    load("FactionDetailCell.ccbi");
}

void ZFactionDetailCell::setMemInfo(const _tFcMemInfo& info, int jobId) {
    m_job = jobId;
    m_pJob->setString(ZFactionHelper::GetJobName(jobId));
    // A uid below 1 marks an office that nobody holds: the job's name still shows, with -- for the
    // name and the level.
    const bool isVacant = info.uid < 1;
    m_pName->setString(isVacant ? "--" : info.name);
    m_pLevel->setString(isVacant ? "--" : fmt::format("Lv{}", info.level));
}

ZFactionDetailInfo::ZFactionDetailInfo() : ZMessageBox("") {
    bind("m_pIcon", m_pIcon);
    bind("m_pFcName", m_pFcName);
    bind("m_pFcLevel", m_pFcLevel);
    bind("m_pFcMem", m_pFcMem);
    bind("m_pFcHeadName", m_pFcHeadName);
    bind("m_pFcHeadLevel", m_pFcHeadLevel);
    bind("m_pFcNotice", m_pFcNotice);
    bind("m_pFcRank", m_pFcRank);
    bind("m_pFcShop", m_pFcShop);
    bindByTag("m_pBuilding", m_pBuilding, building::kHall);
    m_offices.bindTo(*this, "m_pTable");
    m_offices.onFill(
        [](ZFactionDetailCell& cell, const Office& office, int) { cell.setMemInfo(office.member, office.job); });
    load("FactionDetailInfo.ccbi", {"ui/faction960.plist"});
}

ZFactionDetailInfo* ZFactionDetailInfo::show(DataView reply) {
    Ref<ZFactionDetailInfo> box = build<ZFactionDetailInfo>();
    box->initWithResult(reply);
    // The move leaves box empty, so the steps after it work through the raw pointer.
    ZFactionDetailInfo* shown = autorelease(std::move(box));
    shown->present();
    return shown;
}

void ZFactionDetailInfo::initWithResult(DataView reply) {
    ZFactionHelper::ParseFcItemInfo(m_info, reply["ClanInfo"]);
    ZFactionHelper::ParseFcDetailInfo(m_box, reply["ClanBox"]);
    ZFactionHelper::ParseFcTechInfo(m_techs, reply["ClanTech"]);
    m_rank = reply["LdRank"].asInt();
    m_rankCount = reply["LdMax"].asInt();
    resetUI();
}

// Searches the technologies of this reply, not those of the player's guild. A null result is what
// levelOf turns into an empty label.
const _tFcTechInfo* ZFactionDetailInfo::getTechInfoByID(int id) const {
    return ZFactionHelper::findTech(m_techs, id);
}

void ZFactionDetailInfo::resetUI() {
    m_pFcName->setString(m_info.name);
    m_pFcLevel->setString(levelOf(getTechInfoByID(kHallTech)));
    m_pFcHeadName->setString(m_info.leader.name);
    m_pFcHeadLevel->setString(fmt::format("Lv{}", m_info.leader.level));
    m_pFcMem->setString(fmt::format("{}/{}", m_box.curNum, m_box.maxNum));
    m_pFcNotice->setString(m_info.word);
    showFrame(*m_pIcon, ZFactionHelper::GetFcIconById(m_info.icon));

    // Tags run from kHall through kCount while the array counts from 0. The last index is kCount -
    // kHall, which stays inside the kCount entries as long as kHall is at least 1.
    for (int tag = building::kHall; tag <= building::kCount; ++tag) {
        const bool isOpen = ZFactionHelper::isBuildingOpen(tag, m_techs);
        m_pBuilding[static_cast<std::size_t>(tag - building::kHall)]->setString(
            text("ZMP_FUNC_OPEN", ZFcBuilding::buildings[tag].name, isOpen ? std::string() : text("ZMP_NO_OPEN")));
    }
    // The label's own tag is the id of the technology it shows, so a different tag would show
    // another technology's level.
    m_pFcShop->setString(levelOf(getTechInfoByID(m_pFcShop->getTag()), "ZMP_SHOP_LV"));
    // The reply counts ranks from 0: with 100 ranked guilds, 0 shows as 1 and 99 as 100, while -1
    // or 100 shows the text for no rank.
    m_pFcRank->setString(m_rank < 0 || m_rank >= m_rankCount ? text("ZMP_RB_NRANK") : text("ZMP_RB_RANK", m_rank + 1));

    std::vector<Office> offices;
    // The pairs hold pointers, which spares a copy of the member lists. Their order is the order
    // of the rows: two elders, one guardian and no angels give three rows, elders first.
    for (const auto& [jobId, holders] :
         {std::pair{job::kElder, &m_box.elders}, std::pair{job::kGuardian, &m_box.guardians},
          std::pair{job::kAngel, &m_box.angels}}) {
        for (const _tFcMemInfo& member : *holders) {
            offices.push_back({jobId, member});
        }
    }
    m_offices.show(std::move(offices));
}

} // namespace game
