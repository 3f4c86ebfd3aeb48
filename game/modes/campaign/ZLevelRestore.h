/// Brings the stage window back after a battle, and has advice for a player who lost.
#pragma once

#include "game/foundation/window/ZRestoreCenter.h"

namespace game {

class ZLevelSelectWindow;

class ZLevelRestore : public ZRestoreData {
public:
    /// The window is the restore parameter.
    ZLevelRestore(ZLevelSelectWindow* window, int mapId);

    void onRestore() override;

private:
    void adviseOnDefeat(int chapter);
    void onStrongOK();
    void onShopOK();
    void onReplayOK();

    int m_mapId;
};

} // namespace game
