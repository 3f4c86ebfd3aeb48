/// The dialog that closes a battle: the outcome with coins and experience, then one panel for each item won.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/window/ZWindow.h"

#include <array>

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class RewardItemPanel;
class ZBattleReward;

class ZBattleRewardDelegate : public virtual Trackable {
public:
    /// The last panel was tapped away, and the dialog dismissed.
    virtual void onBattleRewardEnd(ZBattleReward* sender) = 0;
};

/// `present<ZBattleReward>(reply["Reward"], true)->setDelegate(this)`. Message boxes wait until it has gone.
class ZBattleReward : public ZDialog {
public:
    /// `rewards` may be absent. `passText` is the stage's condition; without one, nothing is said about it.
    ZBattleReward(DataView rewards, bool win, std::string_view passText = {});
    ~ZBattleReward() override;
    void init() override;

    void setDelegate(ZBattleRewardDelegate* delegate) { m_delegate = delegate; }
    /// In place of "Victory" or "Defeat".
    void setHeadline(std::string_view text);

    /// The items of "Prop", counted, in the order of their first mention; then the stones and the merit points.
    static std::vector<ItemCount> itemsOf(DataView rewards);

    void touchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void showRewards(DataView rewards);
    void slideRowsIn();
    void showItem(ItemCount item);

    Node* m_pMain = nullptr;
    ZRichLabelTTF* m_pTitle = nullptr;
    std::array<Node*, 2> m_pRows{};
    ZRichLabelTTF* m_pCoin = nullptr;
    ZRichLabelTTF* m_pExp = nullptr;
    Node* m_pPassNode = nullptr;
    Label* m_pPassInfo = nullptr;
    Label* m_pPass = nullptr;

    Weak<ZBattleRewardDelegate> m_delegate;
    std::vector<ItemCount> m_items;
    std::size_t m_nextItem = 0;
    /// They take turns: one slides in while the other slides out.
    std::array<Ref<RewardItemPanel>, 2> m_itemPanels;
    Node* m_shownPanel = nullptr;
    bool m_waitsForTap = false;
};

} // namespace game
