/// The climb of one heaven tower: each step walks on to a keeper's gift, a battle or a ghost, and a floor's end leads
/// up to the next.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "game/modes/shared/ZRunLog.h"

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

namespace zolta {
class ZMaskLayer;
}

namespace game {

class ZRichSprite;

class ZHeavenChallenge : public ZLayerWithConfigButton, public ZMessageDelegate {
public:
    ZHeavenChallenge();
    ~ZHeavenChallenge() override;
    void init() override;
    void update(float dt) override;
    void willMoveToWindow(Node* window) override;
    void onBackClick() override;
    void onCloseClick() override;

    void setTowerIndex(int tower);
    void resetUI();
    bool isBusy() const { return m_busy; }

    const std::string& getMsgTitle() const { return m_msgTitle; }
    void setMsgTitle(std::string title) { m_msgTitle = std::move(title); }
    /// One line of the log, after the log's title.
    void pushMessage(std::string_view text, bool headline);

    /// After a step's battle: the outcome in the log, and the pass box for a tower that is done.
    void onBattleRestored();
    /// A keeper's box or the pass box has closed.
    void onOK(ZMessageBox* box) override;
    using ZLayerWithConfigButton::onOK; // the layer's own, which this one does not replace

private:
    void notifyUserInfo(DataView userInfo) override;
    void notifyHeavenNextSpeed(const Reply& reply);
    void notifyGhostMeet(Object* ghost);
    /// The step is over, whichever way: the next tap works and held boxes may show.
    void endStep();
    /// Stops the walk; a step under way lets the boxes through.
    void leave();
    void showFunds();
    void walk(float dt);
    void startPendingBattle();
    void npcFadeInEnd();
    void changeToNextLayer();
    void onNextSpeedClick();

    Label* m_pTitle = nullptr;
    Label* m_pSubTitle = nullptr;
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pActive = nullptr;
    Label* m_pCurSpeed = nullptr;
    Node* m_pMoveBar1 = nullptr;
    Node* m_pMoveBar2 = nullptr;
    ZRichSprite* m_pHero = nullptr;
    Sprite* m_pHeroRace = nullptr;
    ZRichSprite* m_pEnemy = nullptr;
    Sprite* m_pEnemyRace = nullptr;
    Sprite* m_pLadder = nullptr;
    Node* m_pHeroNode = nullptr;
    Node* m_pEnemyNode = nullptr;
    Button* m_pBtnGoNext = nullptr;
    Button* m_pBtnAdd = nullptr;
    Node* m_pRootNode = nullptr;
    ScrollView* m_pRootScroll = nullptr;
    ZRunLog m_log;

    int m_tower = 0;
    int m_displayedFloor = 0;
    bool m_busy = false;
    /// The step under way is the floor's last, which its boss guards.
    bool m_isLastStep = false;
    bool m_walking = false;
    bool m_approaching = false;
    float m_walkTime = 0;
    int m_phase = 0;
    Ref<zolta::ZMaskLayer> m_mask;
    Ref<Dictionary> m_pendingBattle;
    Ref<Dictionary> m_pendingReward;
    int m_npcType = 0;
    Ref<Dictionary> m_enemyHero;
    std::string m_msgTitle;
};

/// Brings the climb back after a step's battle.
class ZHeavenRestore2 : public ZRestoreData {
public:
    static Ref<ZHeavenRestore2> create(ZHeavenChallenge* window);
    void onRestore() override;
};

} // namespace game
