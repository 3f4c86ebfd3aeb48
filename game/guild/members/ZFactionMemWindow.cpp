/*
 * Runs the guild's member list in two modes, one for looking through and removing members and one
 * for choosing whom to appoint. The list is requested once the window is presented; replies update
 * m_members and ZFaction, and resetUI rebuilds the rows and the member's own panel from them.
 * cellTypeOf decides which button a row offers, and a tap comes back through the cell's handler
 * and ends in a request. The list itself changes only when the server replies.
 */
#include "game/guild/members/ZFactionMemWindow.h"

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/guild/GuildActions.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionMemWindow> kRegistered;

constexpr std::array kObserved{GuildAction::ListMembers, GuildAction::Kick,    GuildAction::Appoint,
                               GuildAction::Leave,       GuildAction::Disband, GuildAction::Refresh};

} // namespace

ZFactionMemWindow::ZFactionMemWindow() {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pJob", m_pJob);
    bind("m_pJobExp", m_pJobExp);
    bind("m_pLevel", m_pLevel);
    bind("m_pSpecJob", m_pSpecJob);
    bind("m_pTotalPoint", m_pTotalPoint);
    bind("m_pCurPoint", m_pCurPoint);
    bind("m_pFcMemCount", m_pFcMemCount);
    bind("m_pTitle", m_pTitle);
    bind("m_pCheckExtTitle", m_pCheckExtTitle);
    bind("m_pJobExpLine", m_pJobExpLine);
    bind("m_pCheckExt", m_pCheckExt);
    bind("m_pBtnExit", m_pBtnExit);
    bind("m_pBtnEdit", m_pBtnEdit);
    m_rows.bindTo(*this, "m_pMemTable");
    m_rows.onFill([this](ZFactionMemCell& cell, const _tFcMemInfo& member, int) {
        cell.setMemInfo(member, cellTypeOf(member));
        cell.setHandler([this](const _tFcMemInfo& tapped, ZFactionMemCell::ZMemType button) {
            if (button == ZFactionMemCell::kKick) {
                onDeleteMember(tapped);
            } else {
                onAppointMember(tapped);
            }
        });
    });
    on("onCheckExtClick", [this] {
        playButtonSound();
        m_pCheckExt->setVisible(!m_pCheckExt->isVisible());
        resetUI();
    });
    on("onBtnEditClick", [this] {
        playButtonSound();
        m_editing = !m_editing;
        resetUI();
    });
    on("onBtnExitFactionClick", &ZFactionMemWindow::onBtnExitFactionClick);
    load("FactionMemWnd.ccbi", {"ui/ladder960.plist", "ui/faction960.plist"});
    for (const GuildAction action : kObserved) {
        onSuccess(action, &ZFactionMemWindow::notifyFactionMsg);
    }
}

void ZFactionMemWindow::init() {
    ZWindow::init();
    const ZPlayer* player = ZPlayer::currPlayer();
    showHead(m_pIcon, player->getIconID());
    m_pName->setString(player->getName());
    m_pLevel->setString(fmt::format("Lv{}", player->getLevel()));
    m_pFcMemCount->setString({});
    m_pCheckExt->getParent()->setVisible(false);
    m_pCheckExt->setVisible(false);
    m_pBtnEdit->setVisible(false);
}

void ZFactionMemWindow::onPresented() {
    post(GuildAction::ListMembers);
    m_pTitle->setString(text(m_type == kAppoint ? "ZMP_GRAN_APPOINT" : "ZMP_MEMB_INFO"));
    resetUI();
}

void ZFactionMemWindow::notifyFactionMsg(ZDataRequest& request) {
    const DataView reply(request.getResult());
    const GuildAction action = static_cast<GuildAction>(request.getCommondID().id());
    const DataView mine = reply["MyClanInfo"];
    const DataView members = reply["ClanUserList"];
    // The member's own record is taken in first, because the redraw below reads the job and the
    // rights from ZFaction to choose the buttons.
    if (mine) {
        ZFaction::parseMyInfo(mine);
    }
    if (members) {
        ZFactionHelper::ParseFcMemArrInfo(m_members, members, "UBInfo", true);
    }
    // Runs after a new list has been taken in, so the removed member goes whether or not the reply
    // carries a list. A list that already lacks the uid is left as it is.
    if (action == GuildAction::Kick) {
        const int uid = reply["UID"].asInt();
        const auto removed = std::find_if(m_members.begin(), m_members.end(),
                                          [uid](const _tFcMemInfo& member) { return member.uid == uid; });
        if (removed != m_members.end()) {
            m_members.erase(removed);
        }
    }
    if (mine || members || action == GuildAction::Refresh || action == GuildAction::Kick) {
        resetUI();
    }
    // An appointment ends what the window was opened for, so it closes. After leaving or
    // disbanding there is no guild left to show, so all layers go.
    if (action == GuildAction::Appoint) {
        dismissRootLayer(Fade::Yes);
    } else if (action == GuildAction::Leave || action == GuildAction::Disband) {
        dismissAllLayers(Fade::No);
    }
}

// The check mark's visibility is the filter's whole state, with no flag beside it. init therefore
// hides the mark, so that the list starts unfiltered.
bool ZFactionMemWindow::isFiltering() const {
    return m_pCheckExt->isVisible();
}

ZFactionMemCell::ZMemType ZFactionMemWindow::cellTypeOf(const _tFcMemInfo& member) const {
    const _tFcMemInfo& mine = *ZFaction::getMyInfo();
    if (m_type == kMembers) {
        // Removal needs edit mode, the right to kick, and a target who is neither the head nor the
        // member using the window. A head in edit mode thus gets the button on the other rows but
        // not on the head's own.
        const bool mayKick =
            m_editing && ZFactionHelper::CheckPrvKick(mine) && member.job != job::kHead && member.uid != mine.uid;
        return mayKick ? ZFactionMemCell::kKick : ZFactionMemCell::kPlain;
    }
    // Only the head appoints, and neither the head nor a member whose second job is already kAngel
    // can be picked.
    const bool mayAppoint = mine.job == job::kHead && member.job != job::kHead && member.secondJob != job::kAngel;
    return mayAppoint ? ZFactionMemCell::kAppoint : ZFactionMemCell::kPlain;
}

void ZFactionMemWindow::resetUI() {
    const _tFcMemInfo& mine = *ZFaction::getMyInfo();
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    const bool isHead = mine.job == job::kHead;
    m_pBtnExit->setVisible(m_type == kMembers);
    m_pBtnEdit->setVisible(m_type == kMembers && ZFactionHelper::CheckPrvKick(mine));
    ZUIHelper::setButtonString(text(isHead ? "ZMP_BANK" : "ZMP_LEAVE"), m_pBtnExit);
    ZUIHelper::setButtonString(text(m_editing ? "ZFRI_MOD_FINISH" : "ZMP_EDIT"), m_pBtnEdit);

    m_pJob->setString(ZFactionHelper::GetJobName(mine.job));
    m_pSpecJob->setString(ZFactionHelper::GetJobName(mine.secondJob));
    showNumber(*m_pCurPoint, mine.point);
    showNumber(*m_pTotalPoint, mine.totalPoint);
    m_pFcMemCount->setString(fmt::format("{}/{}", box.curNum, box.maxNum));
    m_pJobExp->setString(ZFactionHelper::GetJobExp(mine));
    m_pJobExpLine->setPercentage(ZFactionHelper::GetJobExpPrecent(mine));
    m_pCheckExt->getParent()->setVisible(m_type == kMembers);

    // The filtered list is taken afresh from the members each time, so that it never outlives a refill.
    std::vector<_tFcMemInfo> shown;
    for (const _tFcMemInfo& member : m_members) {
        // The test is the one ZFactionMemCell uses for its warning, so the filter leaves just the
        // rows marked as long away. With the filter off each member passes.
        if (!isFiltering() || ZFactionHelper::GetLastLoginDay(member.lastLogin) > kInactiveDays) {
            shown.push_back(member);
        }
    }
    m_rows.show(std::move(shown), false);
}

void ZFactionMemWindow::onDeleteMember(const _tFcMemInfo& member) {
    playButtonSound();
    // Copied out because the answer comes later: member refers to the cell's record, and a refill
    // in the meantime could put someone else there.
    const int uid = member.uid;
    ZMessageBox::confirm(this, text("ZMP_DEL_TIPS", ZFactionHelper::GetJobName(member), member.name),
                         text("ZCOM_MENPAI"), [uid] {
                             post(GuildAction::Kick, {{"UID", uid}});
                         });
}

void ZFactionMemWindow::onAppointMember(const _tFcMemInfo& member) {
    playButtonSound();
    // The row gives only the member; the position comes from ZFaction's appointment index at the
    // moment of the tap.
    post(GuildAction::Appoint, {{"Index", ZFaction::getAppointIdx()}, {"AngelID", member.uid}});
}

void ZFactionMemWindow::onBtnExitFactionClick() {
    playButtonSound();
    const bool isHead = ZFaction::getMyInfo()->job == job::kHead;
    // A head can't go while others remain: with curNum 5 the message appears and nothing is
    // posted, with curNum 1 the head is asked about disbanding.
    if (isHead && ZFaction::getBoxInfo()->curNum > 1) {
        ZMessageBox::show(text("ZMP_NBANK_TIP"), text("ZCOM_MENPAI"));
        return;
    }
    const std::string& name = ZFaction::getFcInfo()->name;
    // isHead is captured by value, so the request matches the question that was asked even if the
    // job changes before the answer.
    ZMessageBox::confirm(this, text(isHead ? "ZMP_BANK_TIPS" : "ZMP_LEAVE_TIPS", name), text("ZCOM_MENPAI"),
                         [isHead] { post(isHead ? GuildAction::Disband : GuildAction::Leave); });
}

} // namespace game
