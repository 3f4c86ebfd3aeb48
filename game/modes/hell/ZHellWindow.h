/// The hell tower: a climb of layers with a few lives, the guardian of the next layer, and the fast pass for gold.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "game/modes/hell/ZHellCell.h"
#include "platform/core/Numbers.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ZHellWindow : public ZLayerWithConfigButton {
public:
    /// The climb, from the player data's "BloodInfo".
    struct _tHellInfo {
        int calcNum = 0;
        int directNum = 0;
        int directGold = 0;
        int curMax = 0;
        int curNum = 0;
        int predict = 0;
        int showNum = 0;
        int layerId = 0;
        /// Lives used.
        int life = 0;
        int maxLife = 0;
        int rewardMapNum = 0;
        int firstUid = 0;
        std::string firstName;
        /// Below 0: nobody leads.
        int firstCurMax = -1;
        int firstGold = 0;
        Ref<ZPlayer> guardian;
        std::vector<int> cards;

        void read(DataView blood);
        int livesLeft() const { return engine::toInt(std::int64_t{maxLife} - life); }
    };

    static constexpr int kDrawnLives = 3;
    static constexpr int kLayerButtons = 5;

    explicit ZHellWindow(std::string_view layout = "Hell.ccbi");
    void init() override;
    void onEnter() override;
    void onBackClick() override;

    const _tHellInfo& getHellInfo() const { return m_info; }
    void resetUI();
    /// After a lost battle: the lives left, or the end of the climb.
    void onHellFinished();

private:
    void notifyUserInfo(DataView userInfo) override;
    void notifyHellMsg(const Reply& reply);
    void showLayerButton(int index);
    void slideGuardian(float by);
    void onGoChallengeClick(Node* sender);
    void onRankClick();
    void onHellHelpClick();

    Label* m_pMaxLayer = nullptr;
    Label* m_pCurrLayer = nullptr;
    Label* m_pFastLayer = nullptr;
    Label* m_pWorldTopInfo = nullptr;
    Label* m_pMyTopInfo = nullptr;
    Button* m_pBtnGo = nullptr;
    Node* m_pMainNode = nullptr;
    Node* m_pHellNode = nullptr;
    Node* m_pFastNode = nullptr;
    std::array<Button*, kLayerButtons> m_pBtnSpeed{};
    std::array<Sprite*, kDrawnLives> m_pLife{};
    CellList<ZHellCell, int> m_guardian;

    _tHellInfo m_info;
    int m_layerAtChallenge = 0;
    /// The guardian's view has slid in over the overview.
    bool m_guardianShown = false;
};

/// Brings the tower back after a layer's battle: the prize of the layer, and after a defeat what is left.
class ZHellRestore : public ZRestoreData {
public:
    static Ref<ZHellRestore> create(ZHellWindow* window);
    void onRestore() override;
};

} // namespace game
