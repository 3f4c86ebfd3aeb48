/// One tower of the heaven area: its floors and progress, or what opens it, and the button to climb or reset it.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichLabelTTF2;

class ZHeavenCell : public ZTableViewCell {
public:
    ZHeavenCell();
    void clear() override;

    void setTowerNumber(int tower) { m_tower = tower; }
    void setLocked(bool locked) { m_locked = locked; }
    void setNeedsReset(bool needsReset) { m_needsReset = needsReset; }

    void resetUI();
    /// Resets the tower, or opens its climb.
    void onResetClick();

private:
    /// Posts the reset.
    void onOK();

    Label* m_pEnemyNum = nullptr;
    Label* m_pProgress = nullptr;
    Label* m_pOpenCondition = nullptr;
    ZRichLabelTTF2* m_pTitle = nullptr;
    Sprite* m_pRewardIcon = nullptr;
    Button* m_pResetBtn = nullptr;
    Node* m_pInfoNode = nullptr;

    int m_tower = -1;
    bool m_locked = false;
    bool m_needsReset = false;
};

} // namespace game
