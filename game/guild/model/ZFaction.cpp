/*
 * Keeps one copy of the player's guild for the whole program and hands out pointers into it, so a
 * later reply changes what every holder of such a pointer sees. Replies enter through readReply,
 * which passes each section to its parser in ZFactionHelper. The technology records add their
 * progress from the configuration table.
 */
#include "game/guild/model/ZFaction.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/guild/model/ZFactionHelper.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

struct Statics {
    _tFcMemInfo myInfo;
    _tFcItemInfo fcInfo;
    _tFcDetailInfo boxInfo;
    std::vector<_tFcTechInfo> techs;
    int appointIdx = 0;
};

// Built on the first call, so it does not depend on the order in which other statics start.
Statics& statics() {
    static Statics state;
    return state;
}

/// The table's row for a technology at its level; null when the table has none.
const ZFcTech* rowOf(const _tFcTechInfo& tech) {
    return ZFcTech::events.find(tech.id, tech.lv);
}

} // namespace

float _tFcTechInfo::getExpPre() const {
    const ZFcTech* row = rowOf(*this);
    if (!row) {
        return 0;
    }
    // At the top level the row's levelUpExp is not consulted, here or in getExpStr.
    return row->level == row->maxLevel ? 100.0F : percentOf(exp, row->levelUpExp);
}

std::string _tFcTechInfo::getExpStr() const {
    const ZFcTech* row = rowOf(*this);
    if (!row) {
        return {};
    }
    return row->level == row->maxLevel ? text("ZMP_TECH_LV_MAX") : fmt::format("{}/{}", exp, row->levelUpExp);
}

// Slots 3, 105 and 101 come out as 101, 105, 3. It relies on isLow having been set from the slot
// beforehand.
bool SortShopItem(const _tFcShopItemInfo& a, const _tFcShopItemInfo& b) {
    if (a.isLow != b.isLow) {
        return a.isLow < b.isLow;
    }
    return a.slotId < b.slotId;
}

_tFcMemInfo* ZFaction::getMyInfo() {
    return &statics().myInfo;
}

_tFcItemInfo* ZFaction::getFcInfo() {
    return &statics().fcInfo;
}

_tFcDetailInfo* ZFaction::getBoxInfo() {
    return &statics().boxInfo;
}

std::vector<_tFcTechInfo>* ZFaction::getTechInfo() {
    return &statics().techs;
}

const _tFcTechInfo* ZFaction::getTechInfoByIdx(int index) {
    const auto& techs = statics().techs;
    // Points into the list itself, so it holds only until the next parseTechInfo, which may resize
    // the list. A negative index gives null too.
    return index >= 0 && index < std::ssize(techs) ? &techs[static_cast<std::size_t>(index)] : nullptr;
}

const _tFcTechInfo* ZFaction::getTechInfoByID(int id) {
    return ZFactionHelper::findTech(statics().techs, id);
}

int ZFaction::getAppointIdx() {
    return statics().appointIdx;
}

void ZFaction::setAppointIdx(int index) {
    statics().appointIdx = index;
}

void ZFaction::parseMyInfo(DataView dict) {
    ZFactionHelper::ParseFcMemInfo(statics().myInfo, dict, "UBInfo");
}

void ZFaction::parseFcInfo(DataView dict) {
    ZFactionHelper::ParseFcItemInfo(statics().fcInfo, dict);
}

void ZFaction::parseBoxInfo(DataView dict) {
    ZFactionHelper::ParseFcDetailInfo(statics().boxInfo, dict);
}

void ZFaction::parseTechInfo(DataView array) {
    ZFactionHelper::ParseFcTechInfo(statics().techs, array);
}

bool ZFaction::readReply(DataView reply) {
    const DataView clan = reply["ClanInfo"];
    const DataView box = reply["ClanBox"];
    const DataView techs = reply["ClanTech"];
    const DataView mine = reply["MyClanInfo"];
    // Each section is tested first because parsing an absent one would overwrite the stored
    // fields; skipped sections keep their last values.
    if (clan) {
        parseFcInfo(clan);
    }
    if (box) {
        parseBoxInfo(box);
    }
    if (techs) {
        parseTechInfo(techs);
    }
    if (mine) {
        parseMyInfo(mine);
    }
    return clan || box || techs || mine;
}

} // namespace game
