/// Another guild as its details reply shows it: emblem, slogan, level, master, office holders, open buildings and
/// rank. It keeps a copy of its own and leaves the player's guild alone.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/CellList.h"
#include "game/guild/hub/ZFactionMainWindow.h"
#include "game/guild/model/FcRecords.h"

namespace game {

class ZRichSprite;

class ZFactionDetailCell : public ZTableViewCell {
public:
    ZFactionDetailCell();

    void setMemInfo(const _tFcMemInfo& info, int jobId);
    int getJob() const { return m_job; }

private:
    int m_job = 0;
    Label* m_pJob = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
};

class ZFactionDetailInfo : public ZMessageBox {
public:
    ZFactionDetailInfo();

    static ZFactionDetailInfo* show(DataView reply);
    void initWithResult(DataView reply);
    const _tFcTechInfo* getTechInfoByID(int id) const;

private:
    struct Office {
        int job = 0;
        _tFcMemInfo member;
    };

    void resetUI();

    _tFcItemInfo m_info;
    _tFcDetailInfo m_box;
    std::vector<_tFcTechInfo> m_techs;
    int m_rank = 0;
    int m_rankCount = 0;

    ZRichSprite* m_pIcon = nullptr;
    Label* m_pFcName = nullptr;
    Label* m_pFcLevel = nullptr;
    Label* m_pFcMem = nullptr;
    Label* m_pFcHeadName = nullptr;
    Label* m_pFcHeadLevel = nullptr;
    Label* m_pFcNotice = nullptr;
    Label* m_pFcRank = nullptr;
    Label* m_pFcShop = nullptr;
    std::array<Label*, building::kCount> m_pBuilding{};
    CellList<ZFactionDetailCell, Office> m_offices;
};

} // namespace game
