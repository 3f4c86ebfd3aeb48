/// What inviting friends earns: every reward of the table, marked once enough invited players have reached level 10.
#pragma once

#include "game/foundation/config/ShopTables.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFriendRewardCell : public ZTableViewCell {
public:
    ZFriendRewardCell();

    const ZFriendRewardConfig* getCellItem() const { return m_item; }
    // Keeps the pointer and draws nothing; `resetUI` has to follow for the new row to appear.
    void setCellItem(const ZFriendRewardConfig* item) { m_item = item; }
    void resetUI();

private:
    void onBtnCardClick();

    Sprite* m_pHasReward = nullptr;
    // Exactly one of these two nodes is visible after `resetUI` has drawn a row: this one with
    // `m_pIcon`, or the card node with `m_pCardIcon`, `m_pRace` and `m_pStars`.
    Node* m_pPropNode = nullptr;
    Node* m_pCardNode = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    ZRichSprite* m_pCardIcon = nullptr;
    ZRichSprite* m_pRace = nullptr;
    Node* m_pStars = nullptr;
    Label* m_pName = nullptr;
    Label* m_pDesc = nullptr;
    /// A row of the table, which outlives every window.
    const ZFriendRewardConfig* m_item = nullptr;
};

class ZFriendReward : public ZWindow {
public:
    ZFriendReward();

    void init() override;
    void onPresented() override;

    int getAddFriendCount() const { return m_addFriendCount; }
    void setAddFriendCount(int count) { m_addFriendCount = count; }

private:
    void showRewards(DataView reply);
    void resetUI();

    Label* m_pInviteCode = nullptr;
    Label* m_pInvitedCount = nullptr;
    Button* m_pBtnSina = nullptr;
    Button* m_pBtnMsg = nullptr;
    // The items are pointers into the reward table, so the list owns no rows.
    CellList<ZFriendRewardCell, const ZFriendRewardConfig*> m_rewards;
    int m_addFriendCount = 0;
    // Taken from the server's reply, this decides which rewards are marked. `m_addFriendCount` is
    // a separate number and is the one shown in `m_pInvitedCount`.
    int m_invitedAtTen = 0;
};

} // namespace game
