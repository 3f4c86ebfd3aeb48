/// The window in which a spare card is broken up for the treasury's currency and other rewards.
#pragma once

#include "game/battle/select/ZSelectWindow.h"

#include <array>

namespace game {

class ZHandBookCell;
class ZRichSprite;

class ZCardSplitWindow : public ZWindow, public ZSelectDelegate {
public:
    ZCardSplitWindow();

    void init() override;
    void onSelectUId(int uid) override;

private:
    struct RewardView {
        ZRichSprite* icon = nullptr;
        Label* count = nullptr;
    };

    /// Declares a button that does nothing while a card is being split.
    void onWhileIdle(std::string_view selector, void (ZCardSplitWindow::*handler)());
    void onAddCardsClick();
    void onSelectClick();
    void onSplitClick();
    void onTreasuryClick();
    void requestSplit(bool isPreview);
    void notifyCardSplit(const Reply& reply);

    void resetUI();
    void updateMoney();
    void startSplitAnima();
    void revealRewards();
    void finishSplit();

    int m_uid = 0;
    std::vector<ItemCount> m_rewards;
    bool m_isPreview = true;
    bool m_isAnimating = false;
    bool m_hasAutoPicked = false;
    /// From a pick to the end of its split.
    ZHandBookCell* m_cardCell = nullptr;

    /// The treasury's currency, coins, and anything else.
    std::array<RewardView, 3> m_rewardViews{};
    Label* m_pLabel = nullptr;
    Label* m_pFrag = nullptr;
    Button* m_pAddCards = nullptr;
};

} // namespace game
