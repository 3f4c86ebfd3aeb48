/// The attack on the guild's gold beast: the beast with its cards, the player's damage today and attacks left, and a
/// live feed of the guild's attacks. An attack is a battle that reports its damage when it ends.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/guild/model/FcRecords.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFactionAtkGoldWindow : public ZLayerWithConfigButton,
                              public ZTableViewDataSource,
                              public ZTableViewDelegate,
                              public ZBattleDelegate {
public:
    static constexpr int kIcons = 4;
    /// From this many lines on, the feed keeps its latest in view.
    static constexpr int kLinesInView = 6;

    ZFactionAtkGoldWindow();
    void init() override;
    void onPresented() override;
    void onBackClick() override;

    /// The record stays the guardian hall's, which renews it from the replies that both hear.
    void setGoldInfo(std::shared_ptr<const _tFcGoldUser> gold, int feedSeconds);
    const _tFcGoldUser& getGoldInfo() const { return *m_gold; }

    void resetUI();
    void onBattleEnded(int winnerSide, DataView rewards, DataView extra) override;

private:
    void onAtkGoldClick();
    void onTickGetAtkList();
    void showFeed(DataView reply);

    float cellHeightForTable(ZTableView* table) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView* table) override;
    int numberOfCellsInRow(ZTableView* table) override;
    void tableCellTouched(ZTableView* table, Node* cell) override;

    std::shared_ptr<const _tFcGoldUser> m_gold = std::make_shared<const _tFcGoldUser>();
    int m_feedSeconds = 1;
    std::vector<_tFcGoldAct> m_feed;
    Label* m_pTodayHurt = nullptr;
    Label* m_pGoldName = nullptr;
    Label* m_pGoldLevel = nullptr;
    Label* m_pCurNum = nullptr;
    ZTableView* m_pHurtTable = nullptr;
    Button* m_pBattleBtn = nullptr;
    std::array<ZRichSprite*, kIcons> m_pGoldIcon{};
};

} // namespace game
