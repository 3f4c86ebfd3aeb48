/*
 * Fills one row of the guild list and turns a tap on it into a request. A tap on the button of a
 * guild not yet applied to posts an application, unless the cooldown still runs; other taps ask
 * for the guild's details. The replies are taken by `ZFactionJoinOrCreateWindow`, which updates
 * its records and fills the rows again.
 */
#include "game/guild/entry/ZFactionJoinOrCreateCell.h"

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/entry/ZFactionJoinOrCreateWindow.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionJoinOrCreateCell> kRegistered;

} // namespace

ZFactionJoinOrCreateCell::ZFactionJoinOrCreateCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pCount", m_pCount);
    bind("m_pHeader", m_pHeader);
    bind("m_pHeaderLv", m_pHeaderLv);
    bind("m_pSlog", m_pSlog);
    bind("m_pBtnJoin", m_pBtnJoin);
    // The table hands taps to `checkTouch`; the button is only where the finger must land.
    on("onJoinClick", [] {});
    load("FactionJoCCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionJoinOrCreateCell::setFcInfo(const _tFcItemInfo& info) {
    m_info = info;
    m_pName->setString(info.name);
    m_pLevel->setString(fmt::format("Lv{}", info.level));
    m_pCount->setString(fmt::format("{}/{}", info.num, info.maxNum));
    m_pHeader->setString(info.leader.name);
    m_pHeaderLv->setString(fmt::format("Lv{}", info.leader.level));
    m_pSlog->setString(info.word);
    showFrame(*m_pIcon, ZFactionHelper::GetFcIconById(info.icon));
    // The caption follows the same test as `checkTouch`: once applied to, the button reads
    // "ZMP_CHECK" and a tap on it opens the details.
    ZUIHelper::setButtonString(text(info.askStatus != 0 ? "ZMP_CHECK" : "ZMP_JOIN"), m_pBtnJoin);
}

bool ZFactionJoinOrCreateCell::checkTouch(const Touch& touch) {
    // With an application noted, the button counts as part of the row, so this cell does not send
    // a second one.
    if (m_info.askStatus != 0 || !m_pBtnJoin->containsWorldPoint(touch.location)) {
        ZWindow::post(GuildAction::Detail, {{"ClanID", m_info.clanId}});
        return true;
    }
    ZWindow::playButtonSound();
    const auto* window = ZRootScene::current()->currentWindowByType<ZFactionJoinOrCreateWindow>();
    // The window holds the end of the cooldown from the last list reply. Before that time the tap
    // gives only a message and nothing is posted.
    if (window && !ZGameTime::hasReachTime(window->getApplyCooldownEnd())) {
        ZMessageBox::show(text("ZMP_APPLY_INCD"));
        return true;
    }
    ZWindow::post(GuildAction::Apply, {{"ClanID", m_info.clanId}});
    return true;
}

} // namespace game
