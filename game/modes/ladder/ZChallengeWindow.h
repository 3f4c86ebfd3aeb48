/// The promotion challenge: the robots that guard a layer, beaten one after the other. It relies on the ladder window
/// below it for the replies and the battles, and closes itself once the player has entered the layer.
#pragma once

#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"

namespace engine {
class Label;
}

namespace game {

/// A robot of the promotion challenge, in a ladder row: passed, to fight now, or later.
class ZChallengeCell : public ZLadderCell {
public:
    ZChallengeCell();

    const ZChallenge* getChallenge() const { return m_challenge; }
    void setChallenge(const ZChallenge* challenge) { m_challenge = challenge; }
    int getCurSpeed() const { return m_curSpeed; }
    void setCurSpeed(int speed) { m_curSpeed = speed; }
    bool isOpened() const { return m_challenge && m_challenge->step == m_curSpeed; }

    void resetUI() override;
    void onChallengeClick() override;

private:
    const ZChallenge* m_challenge = nullptr;
    int m_curSpeed = 0;
};

class ZChallengeWindow : public ZLayerWithConfigButton {
public:
    ZChallengeWindow();
    void initWithLayer(int layer);
    void resetUI();

    void onAddChallengeTimesClick();

private:
    Label* m_pChallengeTimes = nullptr;
    CellList<ZChallengeCell, const ZChallenge*> m_robots;
    int m_layer = -1;
    bool m_isLeaving = false;
};

} // namespace game
