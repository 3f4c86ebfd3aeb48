/// One run of a sub-dungeon: its steps, what they cost and give, and the log of its battles.
#pragma once

#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "game/modes/shared/ZRunLog.h"

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

class ZDungeonChallenge : public ZLayerWithConfigButton {
public:
    ZDungeonChallenge();
    void init() override;
    void onEnter() override;

    void initWithID(int copyId, int position);
    void resetUI();

    const std::string& getMsgTitle() const { return m_msgTitle; }
    void setMsgTitle(std::string title) { m_msgTitle = std::move(title); }
    /// One line of the log, after the log's title.
    void pushMessage(std::string_view text, bool headline);
    /// The sentence of a won battle, one line of the log for each of its lines; the pass box when the run is done.
    void pushMessage(std::string_view battleText);

private:
    void notifyDungeonChallengeMsg(const Reply& reply);
    void notifyDungeonMsg(Object* object);
    void showSteps(int steps, int speed);
    void onNextSpeedClick();
    void onResetClick();

    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pActive = nullptr;
    Label* m_pCurSpeed = nullptr;
    Label* m_pCurDungeon = nullptr;
    Label* m_pActiveCost = nullptr;
    Label* m_pWinCondition = nullptr;
    Label* m_pLabelTitle = nullptr;
    Button* m_pBtnGoNext = nullptr;
    Button* m_pBtnReset = nullptr;
    Node* m_pRewardNode = nullptr;
    Node* m_pMarkNode = nullptr;
    ProgressTimer* m_pSpeedLine = nullptr;
    Sprite* m_pSpeedBg = nullptr;
    Sprite* m_pRewardIcon = nullptr;
    Sprite* m_pRewardBg = nullptr;
    ZRunLog m_log;
    std::vector<Sprite*> m_points;

    int m_copyId = 0;
    int m_position = 0;
    std::string m_msgTitle;
};

/// Brings the run window back after a step's battle and writes the outcome into its log.
class ZDungeonRestroe : public ZRestoreData {
public:
    static Ref<ZDungeonRestroe> create(ZDungeonChallenge* window);
    void onRestore() override;
};

} // namespace game
