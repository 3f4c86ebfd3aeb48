/// The stages of one chapter, and the details of the selected one. Battles, sweeps and replays start here.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/modes/campaign/Campaign.h"
#include "game/modes/campaign/ZLevelSelectCell.h"

#include <array>

namespace game {

/// The difficulty is not chosen: it is always the last one that is open.
class ZLevelSelectWindow : public ZLayerWithConfigButton {
public:
    ZLevelSelectWindow();
    ~ZLevelSelectWindow() override;
    void init() override;

    /// The next `resetUI` selects that stage, or without one the last that is open.
    void setChapterIndex(int chapter, std::optional<int> level = {});
    void resetUI();

    void onLevelHelperClick();
    void onBackClick() override;
    void didMoveToWindow(Node* window) override;

private:
    int getSelectedMapId() const;
    void notifyUserInfo(DataView userInfo) override;
    void resetSubUI();
    void showDifficulty(int index, int count);
    void showReward(int itemId);
    void startDueGuide();

    void onLevelTouched(int level);
    void onBeginBatlleClick();
    void onBeginBattleOK();
    void onWipeOutClick();
    void showSweep(const Reply& reply);
    void startBattle(const Reply& reply);

    Label* m_pSalary = nullptr;
    Label* m_pProgress = nullptr;
    Label* m_pActive = nullptr;
    Label* m_pActiveCost = nullptr;
    Label* m_pLevelSalary = nullptr;
    Label* m_pPassContidtion = nullptr;
    Node* m_pRewardNode = nullptr;
    Node* m_pRewardIcon = nullptr;
    std::array<Button*, campaign::kMaxDifficulties> m_pSubLevelBtn{};
    std::array<Sprite*, campaign::kMaxDifficulties> m_pSubLevelCheck{};
    Button* m_pBtnWipOut = nullptr;
    Button* m_pBtnBattle = nullptr;
    Button* m_pBtnAdd = nullptr;
    Node* m_pPassNode = nullptr;
    Node* m_pInfoNode = nullptr;
    /// Of the stages' indices.
    CellList<ZLevelSelectCell, int> m_levels;

    int m_chapter = 0;
    int m_level = 0;
    int m_difficulty = 0;
    bool m_selectsLastOpened = true;
};

} // namespace game
