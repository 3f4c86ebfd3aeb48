/// The five layers of the ladder side by side: those passed, the player's own, and what the next one asks and pays.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZUpgradeCell : public ZTableViewCell {
public:
    enum ZUpgradeType { kPassed = 1, kCurrent = 2, kOpen = 3, kLocked = 4 };

    ZUpgradeCell();
    void init() override;

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getLadderLayer() const { return m_layer; }
    void setLadderLayer(int layer) { m_layer = layer; }

    void resetUI();
    /// Only sounds: the challenge opens through a tap on the cell.
    void onChallengeClick();

private:
    void showReward(int itemId);

    Sprite* m_pIcon = nullptr;
    Sprite* m_pPassIcon = nullptr;
    Button* m_pPos = nullptr;
    Button* m_pBtnChallenge = nullptr;
    Button* m_pBtnBar = nullptr;
    Label* m_pName = nullptr;
    Label* m_pSelfRank = nullptr;
    Label* m_pSelfPoint = nullptr;
    Label* m_pNeedRank = nullptr;
    Label* m_pNeedRankType = nullptr;
    Label* m_pNeedPoint = nullptr;
    Label* m_pRewardName = nullptr;
    Node* m_pSelfNode = nullptr;
    Node* m_pBarNode = nullptr;
    ZRichSprite* m_pSelfIcon = nullptr;
    ZRichSprite* m_pRewardIcon = nullptr;
    Sprite* m_pRewardRace = nullptr;

    int m_type = kLocked;
    int m_layer = 0;
};

class ZUpgradeWindow : public ZWindow {
public:
    static constexpr int kLayers = 5;

    ZUpgradeWindow();
    void init() override;
    void resetUI() { m_layers.reload(); }

    /// The type of the cell of a layer, from the player's standing.
    static int typeOf(int layer);

private:
    CellList<ZUpgradeCell, int> m_layers;
};

} // namespace game
