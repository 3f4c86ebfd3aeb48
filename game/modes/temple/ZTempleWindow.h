/// The temple: five keepers in a row. A paid try at the keeper where the player stands gives a reward for the board
/// of twelve and moves the player on or back; the board, once collected, turns into magics, stones and coins.
#pragma once

#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZWindow.h"
#include "game/modes/temple/ZTempleRewardCell.h"

#include <array>

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

class ZRichLabelTTF2;

class ZTempleWindow : public ZWindow, public ZTableViewDataSource, public ZTableViewDelegate {
public:
    static constexpr int kKeepers = 5;
    static constexpr int kSlots = 12;
    static constexpr int kLastKeeper = kKeepers - 1;

    ZTempleWindow();
    void init() override;
    void didMoveToWindow(Node* window) override;

    void resetUI();
    void updateMoney();

    bool isTrying() const { return m_isTrying; }
    void setTrying(bool trying) { m_isTrying = trying; }

    /// The try button has the tag -1; a keeper's button, that keeper's place.
    void onTryClick(int tag);
    void onOneKeyClick();
    void onCollectClick();
    void onShopClick();

private:
    void notifyTempleMsg(ZDataRequest& request);
    void showInfo(DataView reply);
    void showTry(DataView reply);
    void showOneKey(DataView reply);
    void showCollected(DataView reply);
    /// Fills the next free slot; false when the board is full.
    ZTempleRewardCell* fillSlot(int slot, int userId, DataView reward);

    /// A keeper from the server, kept within the row.
    static int keeperOf(DataView index);
    /// Lights the keepers up to `current`, and the bars between them.
    void showRow(int current);
    void checkProgress();
    void updateProgress();
    void checkProgress2(int from, int to);
    void updateProgress2(int from, int to);
    void showRewardString(int npc, int itemId);
    void checkBeadGuide(int itemId);

    float cellHeightForTable(ZTableView*) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView*) override { return kSlots; }
    int numberOfCellsInRow(ZTableView*) override;
    void tableCellTouched(ZTableView* table, Node* cell) override;

    ZTableView* m_pRewardTable = nullptr;
    std::array<ProgressTimer*, kKeepers> m_pProgress{};
    std::array<Sprite*, kKeepers> m_pNpcBg{};
    std::array<Sprite*, kKeepers> m_pNpcIcon{};
    std::array<ZRichLabelTTF2*, kKeepers> m_pNpcName{};
    std::array<Label*, kKeepers> m_pNpcBtn{};
    Node* m_pToLastNode = nullptr;
    Label* m_pOneKeyLabel = nullptr;
    Label* m_pCoinSpend = nullptr;
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    std::array<Label*, 3> m_pFrag{};
    Button* m_pBtnTry = nullptr;
    Button* m_pBtnCollect = nullptr;
    Button* m_pBtnShop = nullptr;

    std::array<Ref<ZTempleRewardCell>, kSlots> m_rewards;
    int m_curNpc = -1;
    int m_preNpc = -1;
    int m_filled = 0;
    int m_endGold = 0;
    bool m_isTrying = false;
};

} // namespace game
