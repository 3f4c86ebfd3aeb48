/*
 * Shows the guild's guardians, the damage ranking and the player's own place in it, and opens the
 * attack on the gold beast. onPresented asks for the data; notifyActionMsg takes from a reply
 * whichever parts it carries and redraws if something came. The beast's record is one object,
 * changed in place and shared with the attack window, so what is parsed here shows there at its
 * next redraw. The guardians come from ZFaction, not from this window.
 */
#include "game/guild/guardians/ZFactionTongWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/guardians/ZFactionAtkGoldWindow.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionTongCell> kRegisteredCell;
const Registered<ZFactionTongWindow> kRegistered;
const screens::Opens<ZFactionTongWindow> kOpens(screens::Guardians);

/// Before the first record of the beast, the player's own standing stays empty.
constexpr int kNoStanding = -1;

} // namespace

ZFactionTongCell::ZFactionTongCell() {
    bind("m_pName", m_pName);
    bind("m_pPoint", m_pPoint);
    load("FactionTongCell.ccbi");
}

void ZFactionTongCell::setMemInfo(const _tFcMemInfo& member) {
    // Ranks count from 0, so rank 0 is shown as 1. The sum is made in 64 bits, so the largest int
    // can't overflow.
    m_pName->setString(fmt::format("{}.{}", std::int64_t{member.rank} + 1, member.name));
    m_pPoint->setString(text("ZMP_TK_HURT", member.hurt));
}

ZFactionTongWindow::ZFactionTongWindow() {
    bindByTag("m_pHufaInfo", m_pHufaInfo, 0);
    bindByTag("m_pHufaIcon", m_pHufaIcon, 0);
    bindByTag("m_pHufaName", m_pHufaName, 0);
    bindByTag("m_pHuFaLevel", m_pHuFaLevel, 0);
    bind("m_pMyName", m_pMyName);
    bind("m_pMyPoint", m_pMyPoint);
    bind("m_pHufaRefreshTime", m_pHufaRefreshTime);
    m_ranking.bindTo(*this, "m_pRankTable");
    m_ranking.onFill([](ZFactionTongCell& cell, const _tFcMemInfo& member, int) { cell.setMemInfo(member); });
    on("onAtkGoldClick", [this] { onAtkGoldClick(); });
    on("onJobHelpClick", [] {
        playButtonSound();
        ZHelpWindow::show("mpzhiwei_help.txt", text("ZMP_GRAN_RULE"), text("ZCOM_HELP"));
    });
    load("FactionTongWnd.ccbi", {"ui/faction960.plist"});
    // Battle replies are heard along with the hall's own, since they too may carry a new ranking
    // or beast record. One handler serves them all and looks at what is in the reply.
    for (const Topic& topic :
         {Topic(GuildAction::GuardianInfo), Topic(GuildAction::BeastAttack), Topic(ZBattleRequest::kAttacked),
          Topic(ZBattleRequest::kAutoPlayed), Topic(ZBattleRequest::kSkipped), Topic(GuildAction::Refresh)}) {
        onSuccess(topic, &ZFactionTongWindow::notifyActionMsg);
    }
}

void ZFactionTongWindow::init() {
    ZWindow::init();
    for (ZRichSprite* icon : m_pHufaIcon) {
        ZUIHelper::adjustScale(icon, 2);
    }
    m_pMyName->setString({});
    m_pMyPoint->setString({});
    // Has to come before resetUI, which would otherwise take the record's starting value for a
    // real standing.
    m_gold->weekHurt = kNoStanding;
    resetUI();
}

void ZFactionTongWindow::onPresented() {
    post(GuildAction::GuardianInfo);
}

void ZFactionTongWindow::notifyActionMsg(ZDataRequest& request) {
    const DataView reply(request.getResult());
    const bool isRefresh = request.getCommondID() == GuildAction::Refresh;
    // Only this reply sets the two times. The others pass by here, so they can't disturb the
    // countdown or the feed's interval, which is kept at one second or more.
    if (request.getCommondID() == GuildAction::GuardianInfo) {
        m_updateTime = reply["UpdateTime"].asInt();
        m_feedSeconds = std::max(reply["ActSec"].asInt(), 1);
    }
    const DataView ranking = reply["RankList"];
    if (ranking) {
        std::vector<_tFcMemInfo> members;
        ZFactionHelper::ParseFcMemArrInfo(members, ranking, "UBInfo", false);
        // The list is parsed into a local vector and moved into the ranking; a reply without one
        // leaves the old ranking on show.
        m_ranking.show(std::move(members), false);
    }
    const DataView gold = reply["GoldUserInfo"];
    if (gold) {
        // Writes into the existing record and doesn't replace it. A new object would leave an open
        // attack window with the old one.
        ZFactionHelper::ParseFcGoldUserInfo(*m_gold, gold);
    }
    // A refresh redraws even without a ranking or beast, because the guardians and the player's
    // name are read from ZFaction.
    if (ranking || gold || isRefresh) {
        resetUI();
    }
}

void ZFactionTongWindow::resetUI() {
    const std::vector<_tFcMemInfo>& guardians = ZFaction::getBoxInfo()->guardians;
    for (std::size_t i = 0; i < kGuardians; ++i) {
        // A slot counts as filled only if the list reaches it and its uid is above 0. With three
        // guardians in the list, the fourth slot is hidden.
        const _tFcMemInfo* guardian = i < guardians.size() && guardians[i].uid > 0 ? &guardians[i] : nullptr;
        m_pHufaInfo[i]->setVisible(guardian != nullptr);
        if (guardian) {
            m_pHufaName[i]->setString(guardian->name);
            m_pHufaIcon[i]->setTexture(ZPlayer::getIcon(guardian->avatar), true);
            m_pHuFaLevel[i]->setString(fmt::format("Lv{}", guardian->level));
        }
    }
    // Damage of 0 is a standing and is shown; only a negative value leaves the labels as they
    // were.
    if (m_gold->weekHurt >= 0) {
        m_pMyName->setString(
            fmt::format("{}.{}", ZFactionHelper::rank2str(m_gold->rank, m_gold->maxRank), ZFaction::getMyInfo()->name));
        m_pMyPoint->setString(text("ZMP_TK_HURT", m_gold->weekHurt));
    }
    m_pHufaRefreshTime->setVisible(m_updateTime > 0);
    // The countdown is an action on the label. Without this stop, each redraw would add another
    // one beside those still running.
    m_pHufaRefreshTime->stopAllActions();
    if (m_updateTime > 0) {
        m_pHufaRefreshTime->runAction(ZServerTimer::create(m_updateTime, text("ZMP_TK_REF_TIMER"), ZTimerType::Days));
    }
    m_ranking.reload();
}

void ZFactionTongWindow::onAtkGoldClick() {
    playButtonSound();
    // The beast is known once a reply has named its cards.
    if (m_gold->monster.cards.empty()) {
        post(GuildAction::GuardianInfo);
        return;
    }
    const Ref<ZFactionAtkGoldWindow> window = build<ZFactionAtkGoldWindow>();
    // Hands over the record itself, before the window is presented, as its onPresented reads both
    // the record and the interval.
    window->setGoldInfo(m_gold, m_feedSeconds);
    window->presentRootLayer(Fade::Yes);
}

} // namespace game
