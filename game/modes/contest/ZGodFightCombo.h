/// The contest's rewards for win streaks: each pays once the current streak reaches its threshold.
#pragma once

#include "game/common/boss/ZMonsterRewardWnd.h"

namespace game {

class ZGodFightCombo : public ZMonsterRewardWnd {
public:
    ZGodFightCombo();
    void onPresented() override;
    void resetUI() override;

    void setCombo(int combo) { m_combo = combo; }
    int getCombo() const { return m_combo; }
    void setPoint(int point) { m_point = point; }
    int getPoint() const { return m_point; }

private:
    void notifyActionMsg(const Reply& reply);

    Label* m_pTitle = nullptr;
    Label* m_pText1 = nullptr;
    Label* m_pText2 = nullptr;
    int m_combo = 0;
    int m_point = 0;
};

} // namespace game
