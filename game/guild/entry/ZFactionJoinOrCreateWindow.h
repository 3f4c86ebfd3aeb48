/// For a player in no guild: the guilds to join, page by page; founding one; and a search by name.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/entry/ZFactionJoinOrCreateCell.h"
#include "game/guild/hub/ZFactionIconDelegate.h"

#include <array>

namespace engine {
class EditBox;
class Label;
class Sprite;
class Button;
} // namespace engine

namespace game {

class ZFactionJoinOrCreateWindow : public ZWindow, public ZFactionIconDelegate {
public:
    enum Tab { kJoin = 0, kCreate = 1, kFind = 2 };

    ZFactionJoinOrCreateWindow();
    void init() override;
    void onPresented() override;

    int getCreateGold() const { return m_createGold; }
    void setCreateGold(int gold) { m_createGold = gold; }
    /// The server's time until which the player may not apply again.
    int getApplyCooldownEnd() const { return m_applyEnd; }

    void onSelectIconById(int id) override;
    void onEnterForeground() override;
    /// `keep` keeps the list where it is scrolled to.
    void resetUI(bool keep);

private:
    void requestPage(int page);
    void loadCreateForm();
    void showTabNodes();
    void showList(DataView reply, bool isSearch);
    bool takeList(DataView reply);
    void markApplied(DataView reply);
    void onFactionCrateClick();

    using Rows = CellList<ZFactionJoinOrCreateCell, _tFcItemInfo>;

    Node* m_pGroudNode = nullptr;
    ZTableView* m_pTable = nullptr;
    EditBox* m_pSearchBox = nullptr;
    Button* m_pBtnSearch = nullptr;
    Label* m_pJoinCD = nullptr;
    Node* m_pJoinNode = nullptr;
    Node* m_pFindNode = nullptr;
    Node* m_pCreateNode = nullptr;
    EditBox* m_pName = nullptr;
    EditBox* m_pSlog = nullptr;
    Sprite* m_pIcon = nullptr;
    Label* m_pCost = nullptr;
    Rows m_joinRows;
    Rows m_findRows;

    std::vector<_tFcItemInfo> m_pageList;
    std::vector<_tFcItemInfo> m_searchList;
    bool m_showsSearch = false;
    int m_createGold = 0;
    int m_tab = kJoin;
    int m_applyEnd = 0;
    int m_page = 0;
    int m_pageCount = 0;
    int m_count = 0;
};

} // namespace game
