/*
 * Draws the guild's office holders, the wait before the next angel can be appointed and the points
 * ranking, and lets the guild head appoint or buy off the wait. Opening the window posts
 * OfficeInfo; the replies of four guild actions all arrive in readReply, which keeps the ranking
 * and the player's own standing here and then redraws through resetUI. Holders, cooldown end and
 * gold price are not kept in the window but read from ZFaction at each redraw or tap, so that
 * shared record has to exist before init runs.
 */
#include "game/guild/office/ZFactionGranWindow.h"

#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/guild/GuildActions.h"
#include "game/guild/members/ZFactionMemWindow.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionGranCell> kRegisteredCell;
const Registered<ZFactionGranWindow> kRegistered;

// All of these share one handler, so readReply has to cope with replies that carry just some of
// the fields.
constexpr std::array kObserved{GuildAction::OfficeInfo, GuildAction::ClearAppointCooldown, GuildAction::Appoint,
                               GuildAction::Refresh};

} // namespace

ZFactionGranCell::ZFactionGranCell() {
    bind("m_pName", m_pName);
    bind("m_pPoint", m_pPoint);
    load("FactionGranCell.ccbi");
}

// Ranks count from 0, so rank 0 is shown as "1.name". The sum is made in 64 bits because adding 1
// to the largest int would overflow.
void ZFactionGranCell::setMemInfo(const _tFcMemInfo& info) {
    m_pName->setString(fmt::format("{}.{}", std::int64_t{info.rank} + 1, info.name));
    m_pPoint->setString(text("ZMP_GRAN_DONATE_NUM", info.point));
}

ZFactionGranWindow::ZFactionGranWindow() {
    bindByTag("m_pAngelInfo", m_angels.info);
    bindByTag("m_pAngelName", m_angels.name);
    bindByTag("m_pAngelLevel", m_angels.level);
    bindByTag("m_pAngelAppointTimer", m_pAngelAppointTimer);
    bindByTag("m_pAngelBtnCD", m_pAngelBtnCD);
    bindByTag("m_pZhanglaoInfo", m_elders.info);
    bindByTag("m_pZhanglaoName", m_elders.name);
    bindByTag("m_pZhanglaoLevel", m_elders.level);
    bindByTag("m_pZhanglaoRefreshTimer", m_pZhanglaoRefreshTimer);
    bindByTag("m_pAngelIcon", m_angels.icon);
    bindByTag("m_pZhanglaoIcon", m_elders.icon);
    bind("m_pMyName", m_pMyName);
    bind("m_pMyPoint", m_pMyPoint);
    m_rows.bindTo(*this, "m_pRankTable");
    m_rows.onFill([](ZFactionGranCell& cell, const _tFcMemInfo& member, int) { cell.setMemInfo(member); });
    on("onFcAppointAngelClick", &ZFactionGranWindow::onFcAppointAngelClick);
    on("onFcAppointCDClick", &ZFactionGranWindow::onFcAppointCDClick);
    on("onJobHelpClick", [] {
        playButtonSound();
        ZHelpWindow::show("mpzhiwei_help.txt", text("ZMP_GRAN_RULE"), text("ZCOM_HELP"));
    });
    load("FactionGranWnd.ccbi", {"ui/faction960.plist"});
    // The icon pointers start as null and are filled from the layout, so this scaling has to come
    // after load.
    for (ZRichSprite* icon : m_angels.icon) {
        ZUIHelper::adjustScale(icon);
    }
    for (ZRichSprite* icon : m_elders.icon) {
        ZUIHelper::adjustScale(icon);
    }
    for (const GuildAction action : kObserved) {
        onSuccess(action, &ZFactionGranWindow::readReply);
    }
}

void ZFactionGranWindow::init() {
    ZWindow::init();
    // resetUI leaves these two labels alone while m_myPoint is still -1, so the layout's own text
    // would stay on screen until the first reply if they were not emptied here.
    m_pMyName->setString({});
    m_pMyPoint->setString({});
    resetUI();
}

void ZFactionGranWindow::onPresented() {
    post(GuildAction::OfficeInfo);
}

// Each block is taken over only if the reply has it; a reply without RankList or PointUserInfo
// leaves the earlier ranking or standing in place. The redraw runs in every case, because an
// appointment or a cleared wait shows up in ZFaction's record and not in these members.
void ZFactionGranWindow::readReply(ZDataRequest& request) {
    const DataView reply(request.getResult());
    // Just this action's UpdateTime is the elders' change time. After the other three actions the
    // countdown goes on towards the end time read before.
    if (request.getCommondID() == GuildAction::OfficeInfo) {
        m_refreshTime = reply["UpdateTime"].asInt();
    }
    if (const DataView ranking = reply["RankList"]) {
        ZFactionHelper::ParseFcMemArrInfo(m_ranking, ranking, "UBInfo", false);
    }
    if (const DataView mine = reply["PointUserInfo"]) {
        m_myPoint = mine["Point"].asInt();
        m_myRank = mine["Rank"].asInt();
        m_rankCount = mine["MaxRank"].asInt();
    }
    resetUI();
}

// Fills N seats by position in the list: with three elder seats and one holder, seat 0 gets the
// holder and seats 1 and 2 get a default record. Holders beyond N are ignored. A record with a uid
// below 1 hides its own seat without moving the others up.
template <std::size_t N>
void ZFactionGranWindow::showSlots(Slots<N>& slots, const std::vector<_tFcMemInfo>& holders) {
    // An office that the list leaves out is vacant.
    for (std::size_t slot = 0; slot < N; ++slot) {
        const _tFcMemInfo holder = slot < holders.size() ? holders[slot] : _tFcMemInfo{};
        slots.info[slot]->setVisible(holder.uid >= 1);
        slots.name[slot]->setString(holder.name);
        showHead(slots.icon[slot], holder.avatar);
        slots.level[slot]->setString(fmt::format("Lv{}", holder.level));
    }
}

void ZFactionGranWindow::resetUI() {
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    showSlots(m_angels, box.angels);
    showSlots(m_elders, box.elders);

    // One cooldown covers all angel seats, so both timers show the same end time.
    const bool isCooling = !ZGameTime::hasReachTime(box.nextAngelTime);
    for (Label* timer : m_pAngelAppointTimer) {
        timer->getParent()->setVisible(isCooling);
        // resetUI runs after every reply. Without this stop, a countdown from an earlier pass
        // would go on writing to the label beside the new one, or write over the text emptied
        // below.
        timer->stopAllActions();
        if (isCooling) {
            timer->runAction(ZServerTimer::create(box.nextAngelTime, text("ZMP_GRAN_APT_TIMER"), ZTimerType::Clock));
        } else {
            timer->setString({});
        }
    }
    // -1 means that no standing has arrived yet. 0 is a real score and is shown.
    if (m_myPoint >= 0) {
        m_pMyName->setString(
            fmt::format("{}.{}", ZFactionHelper::rank2str(m_myRank, m_rankCount), ZPlayer::currPlayer()->getName()));
        m_pMyPoint->setString(text("ZMP_GRAN_DONATE_NUM", m_myPoint));
    }
    for (Label* timer : m_pZhanglaoRefreshTimer) {
        timer->setVisible(m_refreshTime > 0);
        timer->stopAllActions();
        if (m_refreshTime > 0) {
            timer->runAction(ZServerTimer::create(m_refreshTime, text("ZMP_GRAN_JOB_TIMER"), ZTimerType::Days));
        }
    }
    m_rows.show(m_ranking, false);
}

// The slot is the angel seat that was tapped. While the wait still runs, the head's tap ends after
// the sound, with no message.
void ZFactionGranWindow::onFcAppointAngelClick(int slot) {
    playButtonSound();
    if (ZFaction::getMyInfo()->job != job::kHead) {
        ZMessageBox::show(text("ZMP_GRAN_HEAD_OPEN"));
        return;
    }
    if (ZGameTime::hasReachTime(ZFaction::getBoxInfo()->nextAngelTime)) {
        // The member list is told only its mode, so the seat to fill is left in ZFaction, and this
        // has to be done before the list opens.
        ZFaction::setAppointIdx(slot);
        Ref<ZFactionMemWindow> list = build<ZFactionMemWindow>();
        list->setType(ZFactionMemWindow::kAppoint);
        autorelease(std::move(list))->presentRootLayer(Fade::Yes);
    }
}

void ZFactionGranWindow::onFcAppointCDClick() {
    playButtonSound();
    if (ZFaction::getMyInfo()->job != job::kHead) {
        ZMessageBox::show(text("ZMP_GRAN_HEAD_OPEN"));
        return;
    }
    // The price is read at the tap, for the question alone. The request carries no amount, and the
    // new state comes back through readReply.
    ZMessageBox::confirm(this, text("ZMP_GRAN_CCD_COST", ZFaction::getBoxInfo()->angelGold), text("ZMP_GRAN_APPOINT"),
                         [] { post(GuildAction::ClearAppointCooldown); });
}

} // namespace game
