/// The rewards that a score earns at thresholds: those reached, and how far off the next one is. The boss invasion
/// shows its contribution rewards in it; its ranking and the contest's win-streak rewards derive from it.
#pragma once

#include "game/common/boss/MonsterPlayerInfo.h"
#include "game/common/rewards/RewardItem.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZWindow.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

class ZRichSprite;

/// Those not yet received go first, and each group by its threshold (`ItemType`).
bool SortReward(const RewardItem& a, const RewardItem& b);

class ZMonsterRewardWnd : public ZWindow, public ZTableViewDataSource, public ZTableViewDelegate {
public:
    using _tMyInfo = MonsterPlayerInfo;

    /// Reads the layout and lists the boss's contribution rewards. A subclass that passes an empty name reads its own
    /// layout after binding its members.
    explicit ZMonsterRewardWnd(std::string_view layout);
    ~ZMonsterRewardWnd() override;
    void init() override;
    void onPresented() override;

    /// The boss window's record, which must outlive this window; replies write into it.
    void setMyInfo(_tMyInfo* info) { m_myInfo = info; }
    _tMyInfo* getMyInfo() const { return m_myInfo; }

    virtual void resetUI();
    const std::vector<RewardItem>& getItems() const { return m_items; }

    float cellHeightForTable(ZTableView* table) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView* table) override;
    int numberOfCellsInRow(ZTableView*) override { return 1; }
    void tableCellTouched(ZTableView*, Node*) override {}

protected:
    /// Binds the members, but reads no layout and hears no reply: for a subclass with a list of its own.
    ZMonsterRewardWnd();

    /// A zero record while none is set.
    const _tMyInfo& myInfo() const;
    /// The rank and the points of the record.
    void showMyInfo();
    void clearItems() { m_items.clear(); }
    void setItems(std::vector<RewardItem> items);

    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pContribution = nullptr;
    Label* m_pRank = nullptr;
    Label* m_pNextReward = nullptr;
    ZTableView* m_pRewardTable = nullptr;

private:
    void bindMembers();
    void notifyMonsterMsg(const Reply& reply);

    _tMyInfo* m_myInfo = nullptr;
    std::vector<RewardItem> m_items;
};

} // namespace game
