/// The hell tower's ranking: the player's own record, and the best climbers of one level band.
#pragma once

#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/modes/hell/ZHellWindow.h"

#include <optional>
#include <vector>

namespace game {

class ZHellRank : public ZWindow {
public:
    /// A ladder record with the player's best layer and place.
    struct _tHellRankInfo : _tLadderInfo {
        int maxNum = 0;
        int famous = 0;

        static _tHellRankInfo parse(DataView entry);
    };

    /// A ranking row with the layer the player reached.
    class ZHellRankCell : public ZLadderFamousCell {
    public:
        ZHellRankCell();
        void clear() override;
        void setRankInfo(const _tHellRankInfo& info);
        void resetUI() override;

    private:
        ZRichLabelTTF2* m_pCurLayer = nullptr;
        std::optional<_tHellRankInfo> m_rankInfo;
    };

    ZHellRank();
    ~ZHellRank() override;
    void onPresented() override;

    const ZHellWindow::_tHellInfo* getHellInfo() const { return m_hellInfo; }
    /// The tower window's record, which outlives this window.
    void setHellInfo(const ZHellWindow::_tHellInfo* info) { m_hellInfo = info; }

    /// "ZHELL_NONE" below level 10, else the band of ten or five levels.
    static std::string levelToRankStr(int level);

private:
    void notifyRankMsg(const Reply& reply);
    void resetUI();
    void onRankSelectClick(int group);

    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pRankType = nullptr;
    Label* m_pRemainTimes = nullptr;
    Label* m_pPreRank = nullptr;
    Label* m_pHisLayerMax = nullptr;
    Label* m_pCurLayerMax = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Node* m_pGroudNode = nullptr;
    CellList<ZHellRankCell, _tHellRankInfo> m_ranks;

    const ZHellWindow::_tHellInfo* m_hellInfo = nullptr;
    int m_group = 0;
};

} // namespace game
