/// The recorded battles of other players on one stage at one difficulty.
#pragma once

#include "game/battle/replay/ZReplayWindow.h"

namespace game {

/// It takes the stage from the "MapID" of its data.
class ZLevelVideoCell : public ZReplayCell {
public:
    ZLevelVideoCell();
    void resetUI() override;

private:
    Node* m_pStars = nullptr;
};

class ZLevelVideoWindow : public ZReplayWindow {
public:
    ZLevelVideoWindow();

    static void open(int mapId);
};

} // namespace game
