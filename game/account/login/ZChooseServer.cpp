/*
 * Offers the servers to the player and hands the pick, together with the text of the code box, to
 * a delegate. initWithServerInfo puts the first server in a cell of its own and the others in a
 * two-column list. Both kinds of cell are filled by fill, which gives each a callback that holds
 * its server's id. The cells and the invite button all end in answer, which informs the delegate
 * and then fades the window out.
 */
#include "game/account/login/ZChooseServer.h"

#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/window/Build.h"
#include "platform/controls/EditBox.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZChooseServer> kRegistered;
const Registered<ZChooseServerCell> kRegisteredCell;

constexpr std::string_view kSheet = "ui/login960.plist";
constexpr int kCodeLength = 6;

} // namespace

ZChooseServerCell::ZChooseServerCell() {
    bind("m_pName", m_pName);
    bind("m_pStatus", m_pStatus);
    bind("m_pIsNew", m_pIsNew);
    // Reads m_onChosen at the moment of the tap, so a refilled cell answers for the server it
    // shows now.
    on("onClick", [this] {
        if (m_onChosen) {
            m_onChosen();
        }
    });
    load("ChooseServerCell.ccbi", {kSheet});
}

void ZChooseServerCell::show(const ServerItemInfo& server, std::function<void()> onChosen) {
    m_pName->setString(server.name);
    showFrame(*m_pStatus, server.isRecommended ? "sz_button_a.png" : "sz_button_b.png");
    m_pIsNew->setVisible(server.isRecommended);
    m_onChosen = std::move(onChosen);
}

ZChooseServer::ZChooseServer() {
    bindEditBox("m_pInvite", m_pInvite);
    bind("m_pRecommend", m_pRecommend);
    m_otherServers.bindTo(*this, "m_pTable");
    on("onBtnInvite", &ZChooseServer::onBtnInvite);
    load("ChooseServer.ccbi", {kSheet});

    if (Control* back = getBackButton()) {
        back->setEnabled(false);
    }
    m_pInvite->setMaxLength(kCodeLength);
    m_pInvite->setPlaceholder(text("ZSERVER_CODE"));
    m_pInvite->setFont("Arial-BoldMT", 12);
    m_pInvite->setPreferredSize(m_pInvite->getContentSize());
    m_pInvite->setVisible(true);
    m_otherServers.setColumns(2);
    m_otherServers.onFill([this](ZChooseServerCell& cell, const ServerItemInfo& server, int) { fill(cell, server); });
}

void ZChooseServer::initWithServerInfo(DataView info, ZChooseServerDelegate* delegate) {
    m_delegate = delegate;
    auto servers = parseEach<ServerItemInfo>(info["ServerList"]);
    if (!servers.empty()) {
        // Built on the first call and refilled on later ones, so a second call does not stack
        // another cell here.
        if (m_pRecommend->getChildCount() == 0) {
            m_pRecommend->addChild(build<ZChooseServerCell>());
        }
        // parse leaves this flag false, so it must be set before fill passes the server to the
        // cell.
        servers.front().isRecommended = true;
        fill(*m_pRecommend->childAt<ZChooseServerCell>(0), servers.front());
        // Removed only after fill has read it. Servers 7, 3 and 5 put 7 in the single cell and
        // leave 3 and 5 for the list.
        servers.erase(servers.begin());
    }
    m_otherServers.show(std::move(servers));
}

void ZChooseServer::fill(ZChooseServerCell& cell, const ServerItemInfo& server) {
    // Captures the id by value, because the server behind the reference may be erased or moved
    // right after this call.
    cell.show(server, [this, sid = server.id] { answer(sid); });
}

void ZChooseServer::answer(int sid) {
    if (m_delegate) {
        m_delegate->chooseSidAndInviteCode(sid, m_pInvite->getText());
    }
    dismissRootLayer(Fade::Yes);
}

void ZChooseServer::onBtnInvite() {
    // Switched off before the message box can open. onOK switches it on again once the box is
    // answered.
    onShowEditbox(false);
    if (m_pInvite->getText().empty()) {
        ZMessageBox::show(text("ZCOM_INPUT_RIGHT_INVATE_CODE"), {}, ZMessageBox::Buttons::Ok, this);
    } else {
        answer(0);
    }
}

} // namespace game
