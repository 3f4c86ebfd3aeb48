/*
 * Fills the guild's log and the list of applicants, two tables of which one is visible at a time.
 * Opening a tab asks the server for its list; the reply is stored in the window, and resetUI hands
 * the current tab's list to its table. An answer to an applicant travels from the cell's button
 * through its handler to a request, and the row goes only when the server's reply names that
 * applicant.
 */
#include "game/guild/log/ZFactionEventWindow.h"

#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/GuildActions.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionEventCell> kRegisteredEvent;
const Registered<ZFactionApplyCell> kRegisteredApply;
const Registered<ZFactionEventWindow> kRegistered;

} // namespace

ZFactionEventCell::ZFactionEventCell() {
    bind("m_pMsg", m_pMsg);
    bind("m_pTime", m_pTime);
    load("FactionEventCell.ccbi");
}

void ZFactionEventCell::setEvent(const _tFcEventInfo& event) {
    m_pMsg->setString(event.msg);
    m_pTime->setString(CrossDelegate::GetDateString(event.time));
}

ZFactionApplyCell::ZFactionApplyCell() {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pAskTime", m_pAskTime);
    bind("m_pBtns", m_pBtns);
    // Builds the click handler for either answer. The returned lambda keeps its own copies of this
    // and accept, so it still works after onAnswer is gone at the end of the constructor.
    const auto onAnswer = [this](bool accept) {
        return [this, accept] {
            ZWindow::playButtonSound();
            if (m_handler) {
                m_handler(m_info.uid, accept);
            }
        };
    };
    on("onBtnArgeeClick", onAnswer(true));
    on("onBtnRejectClick", onAnswer(false));
    load("FactionApplyCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionApplyCell::setMemInfo(const _tFcMemInfo& info, bool enableEdit) {
    m_info = info;
    m_enableEdit = enableEdit;
    showHead(m_pIcon, info.avatar);
    m_pName->setString(info.name);
    m_pLevel->setString(fmt::format("Lv{}", info.level));
    m_pAskTime->setString(CrossDelegate::GetDateOnlyString(info.askTime));
    m_pBtns->setVisible(enableEdit);
}

ZFactionEventWindow::ZFactionEventWindow() {
    bind("m_pGroudNode", m_pGroudNode);
    bind("m_pFcMemCount", m_pFcMemCount);
    bind("m_pAskMark", m_pAskMark);
    m_log.bindTo(*this, "m_pTable");
    m_asks.bindTo(*this, "m_pAskTable");
    m_log.onFill([](ZFactionEventCell& cell, const _tFcEventInfo& event, int) { cell.setEvent(event); });
    m_asks.onFill([](ZFactionApplyCell& cell, const _tFcMemInfo& applicant, int) {
        cell.setMemInfo(applicant, ZFactionHelper::CheckPrvAdd(*ZFaction::getMyInfo()));
        cell.setHandler([](int uid, bool accept) {
            post(accept ? GuildAction::Accept : GuildAction::Reject, {{"UID", uid}});
        });
    });
    on("onFactionBtnClick", [this](int tag) {
        playButtonSound();
        showTab(tag);
    });
    load("FactionEventWnd.ccbi", {"ui/faction960.plist"});

    // A reply may land after the member has changed tabs. It still fills its own list, and resetUI
    // draws whichever tab is open: a late list of applicants waits in m_applications while the log
    // stays on screen.
    onSuccess(GuildAction::ListApplications, [this](DataView reply) {
        ZFactionHelper::ParseFcMemArrInfo(m_applications, reply["AskList"], "UBInfo", true);
        resetUI(false);
    });
    onSuccess(GuildAction::Log, [this](DataView reply) {
        ZFactionHelper::ParseFcEventInfo(m_events, reply["EvtList"]);
        resetUI(false);
    });
    onSuccess(GuildAction::Accept, &ZFactionEventWindow::removeApplicant);
    onSuccess(GuildAction::Reject, &ZFactionEventWindow::removeApplicant);
    onSuccess(GuildAction::Refresh, [this] { resetUI(false); });
}

void ZFactionEventWindow::init() {
    ZWindow::init();
    m_pAskMark->getParent()->setVisible(false);
}

void ZFactionEventWindow::onPresented() {
    showTab(kLog);
}

void ZFactionEventWindow::showTab(int tab) {
    m_tab = tab;
    // The list is asked for again on each visit. Until the reply comes, the redraw shows what
    // earlier replies left, or an empty table the first time.
    post(tab != kLog ? GuildAction::ListApplications : GuildAction::Log);
    resetUI(true);
}

void ZFactionEventWindow::removeApplicant(DataView reply) {
    const int uid = reply["UID"].asInt();
    const auto found = std::find_if(m_applications.begin(), m_applications.end(),
                                    [uid](const _tFcMemInfo& applicant) { return applicant.uid == uid; });
    // A uid that is not in the list is no error: nothing is erased, and the window is still
    // redrawn.
    if (found != m_applications.end()) {
        m_applications.erase(found);
    }
    resetUI(false);
}

void ZFactionEventWindow::resetUI(bool keep) {
    // The current tab's button is disabled, so that a second tap can't ask for the same list
    // again.
    for (int tag = kLog; tag <= kApplications; ++tag) {
        if (auto* tab = dynamic_cast<Button*>(m_pGroudNode->childByTag(tag))) {
            tab->setEnabled(tag != m_tab);
        }
    }
    // The counts come from ZFaction's shared details and not from m_applications, so erasing a row
    // does not lower the mark by itself.
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    m_pAskMark->getParent()->setVisible(box.askNum > 0);
    showNumber(*m_pAskMark, box.askNum);
    m_pFcMemCount->setString(fmt::format("{}/{}", box.curNum, box.maxNum));

    m_log.getTable()->setVisible(m_tab == kLog);
    m_asks.getTable()->setVisible(m_tab != kLog);
    if (m_tab == kLog) {
        m_log.show(m_events, !keep);
    } else {
        m_asks.show(m_applications, !keep);
    }
}

} // namespace game
