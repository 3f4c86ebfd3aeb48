/// The ghost hunt's main screen: every ghost at large or lately caught, and the player's hunter level.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/modes/ghost/ZGhostCell.h"

namespace game {

class ZGhostListWindow : public ZLayerWithConfigButton {
public:
    using _tGhostInfo = ZGhostMeetWindow::_tGhostInfo;

    ZGhostListWindow();
    ~ZGhostListWindow() override;
    void init() override;
    void onPresented() override;
    void onEnterTransitionDidFinish() override;

    void resetUI();

private:
    void onArrestClick(Node* sender);
    void onResetClick();
    void onOfferListClick();
    void notifyGhostListMsg(const Reply& reply);
    void notifyArrsetMsg(const Reply& reply);
    /// Null once a refresh has taken it out of the list.
    _tGhostInfo* findGhost(int thiefId);

    Label* m_pTimer = nullptr;
    Label* m_pClearCD = nullptr;
    Button* m_pBtnArrest = nullptr;
    Button* m_pBtnTaskList = nullptr;
    Button* m_pBtnReset = nullptr;
    CellList<ZGhostCell, _tGhostInfo> m_ghostTable;

    std::vector<_tGhostInfo> m_ghosts;
    /// It stays where it is when a refresh sorts the list anew.
    int m_selected = 0;
    ZGhostMeetWindow::_tMyInfo m_myInfo;
};

} // namespace game
