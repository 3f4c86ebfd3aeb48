/// The player's profile: head, name, figures and ladder standing above a filterable grid of the player's cards.
#pragma once

#include "game/account/profile/ZSelectIcon.h"
#include "game/battle/select/ZSelectCommon.h"

namespace game {

class ZRichSprite;

// Acts as its own delegate for the head chooser, which holds it weakly and may therefore outlast
// it.
class ZPlayerInfoWindow : public ZSelectCommon, public SelectIconDelegate {
public:
    ZPlayerInfoWindow();

    void init() override;
    void onPresented() override;
    // The flag is handed on to the table's reload: true after a switch of the filter, false after
    // a change of the data.
    void resetUI(bool rewind) override;
    void onIconSelected(int iconId) override;

private:
    void updateShowingByType(bool rewind) override;

    Size cellSizeForTable(ZTableView*) override;
    int numberOfCellsInTableView(ZTableView*) override;
    int numberOfCellsInRow(ZTableView*) override { return kColumns; }
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    void tableCellTouched(ZTableView* table, Node* cell) override;

    // Serves both as the row length and as the least number of cells, so even an empty list has a
    // full row.
    static constexpr int kColumns = 4;

    ZRichSprite* m_pIcon = nullptr;
    Sprite* m_pRace = nullptr;
    // Visible means that just the cards in the group are listed.
    Sprite* m_pCheckExt = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLv = nullptr;
    Label* m_pExp = nullptr;
    Label* m_pVip = nullptr;
    Label* m_pLdRank = nullptr;
    Label* m_pLdLayer = nullptr;
    Label* m_pCardNum = nullptr;
    Label* m_pServer = nullptr;
    Node* m_pLadder = nullptr;
    Button* m_pBtnRename = nullptr;
};

} // namespace game
