/// The heaven area: up to nine towers stacked bottom-up between two bars, with drifting clouds.
#pragma once

#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"

#include <array>
#include <optional>

namespace game {

class ZHeavenWindow : public ZLayerWithConfigButton, private ZTableViewDataSource, private ZTableViewDelegate {
public:
    static constexpr int kTowers = 9;

    ZHeavenWindow();
    ~ZHeavenWindow() override;
    void update(float dt) override;
    void didMoveToWindow(Node* window) override;

    /// Behind the loading screen, which loads the towers' sheet first.
    static void startWithLoading();

    void resetUI();

private:
    void notifyUserInfo(DataView userInfo) override;
    void startDueGuide();

    float cellHeightForTable(ZTableView* table) override;
    Size cellSizeForTable(ZTableView* table) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView*) override { return kTowers + 2; }
    int numberOfCellsInRow(ZTableView*) override { return 1; }
    void tableCellTouched(ZTableView* table, Node* cell) override;

    ZTableView* m_pHeavenTable = nullptr;
    Node* m_pCloudNode = nullptr;
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pActive = nullptr;
    Ref<Node> m_bottomBar;
    Ref<Node> m_topBar;
    std::optional<Size> m_rowSize;
};

} // namespace game
