/// The achievements of the table with the player's progress, by tab, and the toast for one that is reached.
#pragma once

#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZCommonCellDelegate.h"
#include "game/foundation/window/ZWindow.h"

#include <array>
#include <map>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

/// The server's judgement of one achievement.
struct AchieveItemResult {
    int ID = 0;
    int Status = 0; ///< 1 when finished.
    int CurrCount = 0;
    int NeedCount = 0;
};

class ZAchieveCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    ZAchieveCell();

    void setAchieveItem(const ZAchieve* item) { m_item = item; }
    void setResult(const AchieveItemResult& result) { m_result = result; }
    void setDelegate(ZCommonCellDelegate* delegate) { m_delegate = delegate; }
    void resetUI();

    /// Only the claim button reports a tap, while it is shown and enabled.
    bool checkTouch(const Touch& touch) override;

private:
    Label* m_pName = nullptr;
    Label* m_pDesc = nullptr;
    Sprite* m_pMoney = nullptr;
    Label* m_pMoneyCount = nullptr;
    Label* m_pOther = nullptr;
    Node* m_pReward = nullptr;
    Node* m_pHasFinished = nullptr;
    Button* m_pBtn1 = nullptr;
    Node* m_pBg = nullptr;

    const ZAchieve* m_item = nullptr;
    AchieveItemResult m_result;
    Weak<ZCommonCellDelegate> m_delegate;
};

class ZAchieveMain : public ZWindow, public ZCommonCellDelegate {
public:
    static constexpr int kTabs = 6;
    /// Never shown in a tab, though the total counts it.
    static constexpr int kHiddenAchievement = 3241;

    ZAchieveMain();

    void onPresented() override;
    void onCellClick(ZTableViewCell* cell) override;

    AchieveItemResult getResult(int id) const;

private:
    void notifyMsg(DataView reply);
    void initList();
    void changeType(int tab);
    void resetUI();

    Label* m_pCount = nullptr;
    std::array<Button*, kTabs> m_tabs{};
    CellList<ZAchieveCell, const ZAchieve*> m_list;

    std::map<int, AchieveItemResult> m_results;
    std::map<std::string, int, std::less<>> m_counters;
    int m_currentTab = 0;
    int m_finished = 0;
};

/// Slides in at the top of the screen, above every window, and goes by itself.
class ZAchieveTip : public ZWindow {
public:
    ZAchieveTip();

    static void show(int id);
    void init() override;
    void initWithId(int id);

    void onEnter() override;

private:
    Label* m_pAchieveName = nullptr;
    Label* m_pAchieveNew = nullptr;
    bool m_entered = false;
};

} // namespace game
