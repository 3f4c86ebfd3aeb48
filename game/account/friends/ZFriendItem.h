/// A friend on the game's server, the process's copy of the friend list, and the row that shows a friend.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "platform/core/DataView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZRichSprite;
class ZFriendCell;

struct ZFriendItem {
    std::string Name;
    int UID = 0;
    int Avatar = 0;
    int Level = 0;
    int LadderLevel = 0; ///< No reply fills these two.
    int LadderNo = 0;
    std::int16_t CanRecv = 0; ///< Energy can be collected from this friend today.
    std::int16_t CanSend = 0; ///< Energy can be given to this friend today.

    void initFromDic(DataView entry);
    bool isCanRecv() const { return CanRecv > 0; }
    bool isCanSend() const { return CanSend > 0; }
    std::string getIcon() const;
};

/// Outlives the friend windows, which store their list here and reload it from here.
class ZFriendData {
public:
    static ZFriendData* getInstance();

    const std::vector<ZFriendItem>& getFriendList() const { return m_friends; }
    void syncFrom(const std::vector<ZFriendItem>& friends) { m_friends = friends; }
    void syncTo(std::vector<ZFriendItem>& friends) const { friends = m_friends; }
    /// Leaves the list as it is when it holds that player already.
    void addFriend(const ZFriendItem& item);

private:
    std::vector<ZFriendItem> m_friends;
};

class ZFriendCellDelegate : public virtual Trackable {
public:
    virtual void onFriendCellSend(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellRecv(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellAttack(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellApprove(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellRefuse(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellAdd(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellDel(ZFriendCell* /*cell*/) {}
    virtual void onFriendCellSelect(ZFriendCell* /*cell*/) {}
};

class ZFriendCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    /// The lists that this build shows.
    enum FriendCellType { kChoosePartner = 3 };

    ZFriendCell();

    void setTypeAndDelegate(int type, ZFriendCellDelegate* delegate);
    const std::optional<ZFriendItem>& getFriendItem() const { return m_item; }
    void setFriendItem(const ZFriendItem& item) { m_item = item; }
    /// Draws nothing without a friend.
    void resetUI(bool backgroundLoad = false);

    bool checkTouch(const Touch&) override { return false; }

private:
    void onBtnClick(Node* sender);

    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pLadderNo = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Button* m_pBtn1 = nullptr;
    Button* m_pBtn2 = nullptr;
    Button* m_pBtnAttack = nullptr;
    Button* m_pBtnDel = nullptr;

    std::optional<ZFriendItem> m_item;
    int m_type = 0;
    Weak<ZFriendCellDelegate> m_delegate;
};

} // namespace game
