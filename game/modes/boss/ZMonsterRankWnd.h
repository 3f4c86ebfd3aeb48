/// The boss's whole damage ranking, with the rewards of each place and of the player's own.
#pragma once

#include "game/common/boss/ZMonsterRankCell.h"
#include "game/common/boss/ZMonsterRewardWnd.h"

#include <array>
#include <vector>

namespace game {

class ZMonsterRankWnd : public ZMonsterRewardWnd {
public:
    using _tRankInfo = MonsterRankInfo;

    ZMonsterRankWnd();
    void init() override;
    void onPresented() override;
    void resetUI() override;

    float cellHeightForTable(ZTableView* table) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView* table) override;

private:
    void notifyMonsterMsg(const Reply& reply);

    Label* m_pTimer = nullptr;
    std::array<Label*, 2> m_pReward{};
    std::vector<_tRankInfo> m_rows;
    int m_updateTime = 0;
};

} // namespace game
