/// The deck windows of an event in which the player is dealt cards, chooses exactly seven, and may mark one of them as
/// the reward. Each event derives from both, and says how the deck is saved and the cards are dealt anew.
#pragma once

#include "game/battle/deck/ZConfigCardWindow.h"
#include "game/battle/deck/ZConfigMainWindow.h"

namespace game {

inline constexpr int kEventDeckSize = 7;

/// The card editor's button reads "edit", the magic editor's "draw again".
class EventDeckOverview : public ZConfigMainWindow {
public:
    ~EventDeckOverview() override;

    void init() override;
    void resetUI() override;
    int openedCardGroupNum() const override { return 1; }
    int openedCardNum() const override { return kEventDeckSize; }
    int openedMagicNum() const override { return 0; }

    bool isHasReward() const { return m_hasReward; }
    void setHasReward(bool hasReward) { m_hasReward = hasReward; }

protected:
    EventDeckOverview();

    using ZConfigMainWindow::touchedEvent;
    void touchedEvent(ZUserCard* card, int tag) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;

private:
    Ref<Sprite> m_pSelectMark;
    Label* m_pRewardTime = nullptr;
    bool m_hasReward = true;
};

class EventDeckEditor : public ZConfigCardWindow {
public:
    ~EventDeckEditor() override;

    void init() override;
    /// Also takes the player's "RewardCard" as the reward.
    void initWithPlayer(ZPlayer* player) override;
    void resetUI(bool rewind) override;
    int openedCardNum() const override { return kEventDeckSize; }
    int openedMagicNum() const override { return 0; }

    bool isHasReward() const { return m_hasReward; }
    void setHasReward(bool hasReward) { m_hasReward = hasReward; }
    /// 0 for none.
    int getRewardUId() const { return m_rewardUId; }
    /// A locked editor only shows details. Its buttons go at the next `resetUI`.
    void setLocked(bool locked) { m_locked = locked; }

protected:
    EventDeckEditor();

    /// The deck is full, has its reward if it needs one, and is locked.
    virtual void submit() = 0;
    /// An event that deals cards anew from the editor shows its draw-again button and answers it here.
    virtual bool canDrawAgain() const { return false; }
    virtual void onRollCardClick() {}
    /// The random fill of a bag with fewer than seven cards; by default it says that seven are needed.
    virtual void refuseRandomDeck();

    using ZConfigCardWindow::touchedEvent;
    void touchedEvent(ZUserCard* card, int tag) override;
    void tableCellTouched(ZTableView* table, Node* cell) override;

private:
    void onSaveClick() override;
    void onRandomClick();
    void onSelectRewardClick();
    bool isFull() const { return std::ssize(getConfigingUIds()) == kEventDeckSize; }
    void showRewardMark();
    void checkReward();

    Ref<Sprite> m_pSelectMark;
    /// Has a parent from when the player begins to choose the reward.
    Ref<Button> m_pBlackMask;
    Node* m_pBtnNode = nullptr;
    Button* m_pBtnSelectReward = nullptr;
    Button* m_pBtnRandom = nullptr;
    Button* m_pBtnRollCard = nullptr;

    int m_rewardUId = 0;
    bool m_hasReward = true;
    bool m_locked = false;
    bool m_wasAutoRelease;
};

/// Seven distinct cards at random, drawn again until they fit the leadership. When no draw does in many attempts, it is
/// the last one. Empty for a bag of fewer than seven.
Uids drawEventDeck(const ZUserBag& bag, int leadership);

} // namespace game
