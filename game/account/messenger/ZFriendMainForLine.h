/// The messenger friends: who plays, their standing, energy gifts both ways, and invitations for those who do not play.
#pragma once

#include "game/account/messenger/ZLineUser.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZUrlImage;

class ZFriendForLineCell : public ZTableViewCell {
public:
    ZFriendForLineCell();

    void setLineUser(ZLineUser* user) { m_user = user; }
    void resetUI();
    ZUrlImage* getUrlImage() const { return m_pUrlImage; }

private:
    void onBtnGotPower();
    void onBtnGivePower();
    void onBtnInvate();

    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pLadderNo = nullptr;
    Sprite* m_pIcon = nullptr;
    Button* m_pBtnGet = nullptr;
    Button* m_pBtnGive = nullptr;
    Button* m_pBtnAttack = nullptr;
    Button* m_pBtnInvate = nullptr;
    Node* m_pBtns = nullptr;
    Node* m_pInfos = nullptr;
    ZUrlImage* m_pUrlImage = nullptr;
    /// Held, so that a friend list that is replaced meanwhile leaves nothing dangling.
    Ref<ZLineUser> m_user;
};

class ZFriendMainForLine : public ZWindow {
public:
    ZFriendMainForLine();
    ~ZFriendMainForLine() override;

    void init() override;
    void onPresented() override;

    /// Asks before energy is given, to one or to all.
    static void confirmGift(Trackable* asker, std::function<void()> give);

private:
    void notifyActionMsg();
    void resetUI();

    Label* m_pRecvCount = nullptr;
    Label* m_pSendCount = nullptr;
    Label* m_pFriendCount = nullptr;
    Label* m_pInviteCode = nullptr;
    Node* m_pBtnsLeft = nullptr;
    Node* m_pLabelsLeft = nullptr;
    Button* m_pBtnSina = nullptr;
    Button* m_pBtnMsg = nullptr;
    CellList<ZFriendForLineCell, int> m_rows;
    bool m_mergeRequested = false;
};

} // namespace game
