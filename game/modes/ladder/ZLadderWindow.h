/// The ladder arena: the player's standing, the neighbours to challenge and the top of the ladder. Its battles report
/// back to it, and it hears the replies of the ladder's other windows, which lie above it.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZRichSprite;

class ZLadderWindow : public ZLayerWithConfigButton,
                      public ZTableViewDataSource,
                      public ZTableViewDelegate,
                      public ZBattleDelegate {
public:
    ZLadderWindow();
    ~ZLadderWindow() override;
    void init() override;

    /// Draws the header from the player's standing, and the rows too when asked.
    void resetUI(bool reload);
    void updateTimes();

    void onUpgradeClick();
    void onFamousClick();
    void onReplayClick();
    void onGetRewardClick();
    void onAddChallengeTimesClick();

    void onBattleBegin() override { resetUI(true); }
    /// The outcome comes with the next standing that the server sends.
    void onBattleEnded(int, DataView, DataView) override {}

private:
    void notifyUserInfo(DataView userInfo) override;
    void notifyLadderMsg(ZDataRequest& request);

    float cellHeightForTable(ZTableView* table) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView* table) override;
    int numberOfCellsInRow(ZTableView*) override { return 1; }
    void tableCellTouched(ZTableView*, Node*) override {}

    ZTableView* m_pFamousTable = nullptr;
    Label* m_pPointAdd = nullptr;
    Label* m_pTotalPoint = nullptr;
    Label* m_pCurPoint = nullptr;
    Label* m_pCurRank = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pName = nullptr;
    Label* m_pChallengeTimes = nullptr;
    Label* m_pTimer = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Button* m_pBtnAdd = nullptr;
    Button* m_pBtnUpgrade = nullptr;

    std::vector<_tLadderInfo> m_neighbours;
    /// In the reply's order reversed: the table fills from the bottom, so the best stands at the top.
    std::vector<_tLadderInfo> m_top;
};

} // namespace game
