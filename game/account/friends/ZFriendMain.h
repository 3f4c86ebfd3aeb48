/// The windows that list the game's own friends, and the one that lets the chat choose a partner among them.
#pragma once

#include "game/account/friends/ZFriendItem.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class ZRichButton;

/// Holds the friends and feeds a table of friend cells of one type.
class ZFriendListCommon : public ZWindow, public ZFriendCellDelegate {
public:
    bool initWithType(int type);
    int getCellType() const { return m_cellType; }

    const ZFriendItem* getFriendByID(int uid) const;
    const ZFriendItem* getFriendByIdx(int index) const;
    const std::vector<ZFriendItem>& getFriends() const { return m_list.getItems(); }
    virtual void clearFriend();
    virtual void addFriend(const ZFriendItem& item);
    void delFriendByID(int uid);
    void parseFriends(DataView friends);
    virtual void resetUI(bool rewind);

protected:
    ZFriendListCommon();

    CellList<ZFriendCell, ZFriendItem> m_list;

private:
    int m_cellType = 0;
};

class ZFriendMain : public ZFriendListCommon {
public:
    ZFriendMain();
    ~ZFriendMain() override;

    /// As the chat opens it, to choose a partner.
    static void openForChat();
    bool initWithType(int type);

    void clearFriend() override;
    void resetUI(bool rewind) override;
    void onEnter() override;
    void onEnterForeground() override;
    void onBackClick() override;
    void onFriendCellSelect(ZFriendCell* cell) override;

private:
    void showFriends(DataView reply);
    void showRequests(DataView reply);

    struct Counters {
        int max = 0;
        int collectMax = 0;
        int collected = 0;
        int donateMax = 0;
        int donated = 0;
    };

    Label* m_pRecvCount = nullptr;
    Label* m_pSendCount = nullptr;
    Label* m_pFriendCount = nullptr;
    Label* m_pInviteCode = nullptr;
    Label* m_pAskMark = nullptr;
    ZRichButton* m_pBtnEdit = nullptr;
    Node* m_pBtnsLower = nullptr;
    Node* m_pBtnsLeft = nullptr;
    Node* m_pLabelsLeft = nullptr;
    Button* m_pBtnSina = nullptr;
    Button* m_pBtnMsg = nullptr;
    Counters m_counters;
};

} // namespace game
