/// Where a new player picks a server, or enters the code of the player who sent the invitation.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class EditBox;
class Sprite;
} // namespace engine

namespace game {

class ZChooseServerDelegate : public virtual Trackable {
public:
    /// With the server id 0 the code decides on the server. The code may be empty.
    virtual void chooseSidAndInviteCode(int sid, std::string_view code) = 0;
};

struct ServerItemInfo {
    std::string name;
    int id = 0;
    /// Shown as new, and as running smoothly.
    bool isRecommended = false;

    static ServerItemInfo parse(DataView server) { return {server["Desc"].asString(), server["SID"].asInt()}; }
};

class ZChooseServerCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    ZChooseServerCell();

    void show(const ServerItemInfo& server, std::function<void()> onChosen);
    /// The cell's button does the choosing.
    bool checkTouch(const Touch&) override { return true; }

private:
    Label* m_pName = nullptr;
    Sprite* m_pStatus = nullptr;
    Sprite* m_pIsNew = nullptr;
    std::function<void()> m_onChosen;
};

/// It can be left only by a choice.
class ZChooseServer : public ZWindow, private ZMessageDelegate {
public:
    // The box's answer below does not hide the layer's own.
    using ZCommonLayer::onOK;
    ZChooseServer();

    /// The first server of the "ServerList" is the recommended one.
    void initWithServerInfo(DataView info, ZChooseServerDelegate* delegate);

private:
    void fill(ZChooseServerCell& cell, const ServerItemInfo& server);
    void answer(int sid);
    void onBtnInvite();
    void onOK(ZMessageBox*) override { onShowEditbox(true); }

    EditBox* m_pInvite = nullptr;
    Node* m_pRecommend = nullptr;
    CellList<ZChooseServerCell, ServerItemInfo> m_otherServers;
    Weak<ZChooseServerDelegate> m_delegate;
};

} // namespace game
