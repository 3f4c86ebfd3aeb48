/// The treasure bowl, shown in the hall's fourth tab: its fill, the time left in its period, and the one draw that each
/// member has while the period runs.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
} // namespace engine

namespace game {

class ZFactionPenWindow : public ZTableViewCell {
public:
    ZFactionPenWindow();
    void init() override;

    void resetUI();

private:
    void onBtnDrawClick();
    void showDrawn(ZDataRequest& request);

    int m_canPen = 0;
    int m_penEndTime = 0;
    Label* m_pPenTimer = nullptr;
    Label* m_pExp = nullptr;
    ProgressTimer* m_pExpLine = nullptr;
    Button* m_pBtnDraw = nullptr;
};

} // namespace game
