/// The reward centre: what the server keeps for the player, collected all at once.
#pragma once

#include "game/common/rewards/ZRewardCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class ZRewardMain : public ZWindow {
public:
    ZRewardMain();

    void onPresented() override;

private:
    void resetUI();
    void showRewards(DataView reply);
    void onCollected();
    void onDissmisOK();

    Label* m_pRewardCount = nullptr;
    Button* m_pBtnRecv = nullptr;
    CellList<ZRewardCell, RewardItem> m_rewards;
    int m_maxCount = 0;
};

} // namespace game
