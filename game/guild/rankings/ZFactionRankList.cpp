/*
 * Shows the league's rankings in one window class that works either for guilds or for players, as
 * the type set before it is presented decides. onPresented posts the matching request, readGuilds
 * or readPlayers stores the rows and the own standing, and resetUI draws from what is stored. The
 * points and streak rankings come in one reply, so changing the tab redraws without asking again.
 * Guild rows and player rows use the same cell class but sit in two separate tables.
 */
#include "game/guild/rankings/ZFactionRankList.h"

#include "game/foundation/Openers.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionRankCell> kRegisteredCell;
const Registered<ZFactionRankList> kRegistered;

// The type has to be set before the window is presented, since onPresented chooses the request by
// it. With kNone it would ask for the players' rankings, yet resetUI would show neither standing
// block and an empty list.
void openList(int kind) {
    const Ref<ZFactionRankList> list = ZFactionRankList::create();
    list->setType(kind);
    list->presentRootLayer(Fade::Yes);
}

const screens::Opener kGuildsOpener(screens::LeagueRankings,
                                    [](screens::Opening) { openList(ZFactionRankList::kGuilds); });
const screens::Opener kPlayersOpener(screens::PlayerRankings,
                                     [](screens::Opening) { openList(ZFactionRankList::kPoints); });

/// Rows past this place read as its number and a plus.
constexpr int kShownPlaces = 100;
/// A little more than the row's own height, as in the boss's ranking.
constexpr float kRowHeight = 70;

} // namespace

// Draws whichever record is set. The guild is tested first, so a guild left over in a cell would
// hide the player bound after it; the fill handlers therefore clear one record whenever they set
// the other.
void ZFactionRankCell::resetUI() {
    ZMonsterRankCell::resetUI();
    if (m_guild) {
        const _tFcRankItem& row = *m_guild;
        m_pRank->setString(ZUIHelper::rank2str(row.rank, kShownPlaces));
        // A guild's emblem goes into m_pMask and a player's head into m_pIcon, and each branch
        // hides the one it does not use.
        m_pMask->setVisible(true);
        showFrame(*m_pMask, ZFactionHelper::GetFcIconById(row.clan.icon));
        m_pIcon->setVisible(false);
        m_pName->setString(row.clan.name);
        m_pLevel->setString(fmt::format("Lv{}", row.clan.level));
        showNumber(*m_pContribution, row.point);
        m_pPointType->setString(text("ZMP_POINT"));
        // A row carries a single reward, so the second place in both the id pair and the number
        // pair is 0.
        showRewards({row.rid, 0}, {row.rNum, 0});
    } else if (m_player) {
        const _tFcPaRankItem& row = *m_player;
        m_pMask->setVisible(false);
        m_pIcon->setVisible(true);
        m_pName->setString(row.member.name);
        m_pRank->setString(ZUIHelper::rank2str(row.member.rank, kShownPlaces));
        showHead(m_pIcon, row.member.avatar);
        m_pLevel->setString(fmt::format("Lv{}", row.member.level));
        // A row without points is a row of the streak ranking.
        const bool isStreak = row.member.point < 1;
        // The same test picks the caption and the number, so they cannot disagree: a row with
        // point 0 and conNum 7 shows the combo caption with 7, one with point 350 the personal
        // points caption with 350.
        m_pPointType->setString(text(isStreak ? "ZMP_COMBO_NUM" : "ZMP_PERSON_POINT"));
        showNumber(*m_pContribution, isStreak ? row.conNum : row.member.point);
        showRewards({row.rid, 0}, {row.rNum, 0});
    }
}

ZFactionRankList::ZFactionRankList() {
    bindByTag("m_pRankTable", m_pRankTable, 0);
    bind("m_pTimer", m_pTimer);
    bind("m_pPaRankNode", m_pPaRankNode);
    bind("m_pPaIcon", m_pPaIcon);
    bind("m_pName", m_pName);
    bind("m_pPaPoint", m_pPaPoint);
    bind("m_pPaRank", m_pPaRank);
    bind("m_pPaConWin", m_pPaConWin);
    bind("m_pPaConCurWin", m_pPaConCurWin);
    bind("m_pPaConWinRank", m_pPaConWinRank);
    bind("m_pFcRankNode", m_pFcRankNode);
    bind("m_pFcIcon", m_pFcIcon);
    bind("m_pFcLevel", m_pFcLevel);
    bind("m_pFcPoint", m_pFcPoint);
    bind("m_pFcRank", m_pFcRank);
    // The cell's place in the block depends on the number of rows as well as on the index, which
    // is why the handler needs the list itself. Position and records have to be set before resetUI
    // draws them.
    m_guildList.onFill([this](ZFactionRankCell& cell, const _tFcRankItem& row, int index) {
        cell.setPos(ZLadderCell::posInList(index, static_cast<int>(m_guildList.getItems().size())));
        cell.setPaRankItem(std::nullopt);
        cell.setFcRankItem(row);
        cell.resetUI();
    });
    m_playerList.onFill([this](ZFactionRankCell& cell, const _tFcPaRankItem& row, int index) {
        cell.setPos(ZLadderCell::posInList(index, static_cast<int>(m_playerList.getItems().size())));
        cell.setFcRankItem(std::nullopt);
        cell.setPaRankItem(row);
        cell.resetUI();
    });
    load("FactionRankList.ccbi", {"ui/ladder960.plist", "ui/faction960.plist"});
    // The table pointers are null until load has filled them, so the lists are attached here and
    // not beside the bindings. Table 0 belongs to the guilds and table 1 to the players;
    // onPresented relies on this order.
    m_guildList.attach(m_pRankTable[0]);
    m_playerList.attach(m_pRankTable[1]);
    m_guildList.setCellSize({0, kRowHeight});
    m_playerList.setCellSize({0, kRowHeight});
    onSuccess(GuildAction::BattleGuildRanking, &ZFactionRankList::readGuilds);
    onSuccess(GuildAction::BattlePlayerRanking, &ZFactionRankList::readPlayers);
}

Ref<ZFactionRankList> ZFactionRankList::create() {
    return build<ZFactionRankList>();
}

void ZFactionRankList::init() {
    ZLayerWithTabButton::init();
    // Both standing blocks start hidden, and resetUI shows the one that fits the type.
    m_pPaRankNode->setVisible(false);
    m_pFcRankNode->setVisible(false);
    m_pName->setString({});
    ZUIHelper::adjustScale(m_pPaIcon, 2);
}

// Tab 0 gives kPoints (0 + 2) and tab 1 gives kStreaks (1 + 2), so the order of these two enum
// values has to follow the order of the tabs. A guild window keeps its type, as it has no player
// rows to show.
bool ZFactionRankList::onTabButtonChanged(Button*, int index) {
    if (m_type != kGuilds) {
        m_type = index + kPoints;
        resetUI();
    }
    return true;
}

void ZFactionRankList::onPresented() {
    const bool isGuilds = m_type == kGuilds;
    post(isGuilds ? GuildAction::BattleGuildRanking : GuildAction::BattlePlayerRanking);
    // Hides the table of the other kind: table 1 in a guild window, table 0 in a player window.
    m_pRankTable[isGuilds ? 1 : 0]->setVisible(false);
    // The tab group shows only if the window opens as kPoints. A window opened directly as
    // kStreaks stays on that ranking.
    m_pGroupNode->getParent()->setVisible(m_type == kPoints);
}

void ZFactionRankList::readGuilds(DataView reply) {
    m_endTime = reply["EndTime"].asInt();
    if (const DataView rows = reply["CDCList"]) {
        ZFactionHelper::ParseFcRankInfo(m_guildRows, rows);
    }
    // Without an own entry the record is first reset, so that points from an earlier reply do not
    // linger. Emblem, name and level are then filled from ZFaction, and rank -1 marks the guild as
    // unranked.
    if (const DataView mine = reply["CMyInfo"]) {
        ZFactionHelper::ParseFcRankItem(m_ownGuild, mine);
    } else {
        m_ownGuild = {};
        m_ownGuild.clan = *ZFaction::getFcInfo();
        m_ownGuild.rank = -1;
    }
    resetUI();
}

void ZFactionRankList::readPlayers(DataView reply) {
    m_endTime = reply["EndTime"].asInt();
    if (const DataView rows = reply["CDPList"]) {
        ZFactionHelper::ParseFcRankInfo(m_pointRows, rows);
    }
    if (const DataView rows = reply["CDConList"]) {
        ZFactionHelper::ParseFcRankInfo(m_streakRows, rows);
    }
    // A missing block must give rank -1. The rank is therefore tested explicitly and not simply
    // read, since a number such as 0 could pass for a place.
    const DataView points = reply["PInfo"];
    m_points.point = points["Point"].asInt();
    m_points.rank = points ? points["Rank"].asInt() : -1;
    m_points.max = points["Max"].asInt();
    // Without a streak standing the current streak keeps its value.
    const DataView streak = reply["ConInfo"];
    m_streak.best = streak["ConNum"].asInt();
    // For example, if ConCurNum was 4 and the next reply has no ConInfo, the current streak stays
    // 4 while the rank falls back to -1.
    if (streak) {
        m_streak.current = streak["ConCurNum"].asInt();
    }
    m_streak.rank = streak ? streak["Rank"].asInt() : -1;
    m_streak.max = streak["Max"].asInt();
    resetUI();
}

// Draws from the stored replies alone, so it can run for a reply as well as for a change of tab.
void ZFactionRankList::resetUI() {
    const bool isGuilds = m_type == kGuilds;
    m_pPaRankNode->setVisible(m_type == kPoints || m_type == kStreaks);
    m_pFcRankNode->setVisible(isGuilds);
    // Each tab change comes through here; without the stop, every pass would add one more
    // countdown to the same label.
    m_pTimer->stopAllActions();
    m_pTimer->runAction(ZServerTimer::create(m_endTime, text("ZMP_RANK_RESET"), ZTimerType::Days));
    if (isGuilds) {
        // m_pName is shared by both standing blocks, so each branch writes it. The branch returns
        // before the player part, which would overwrite the guild's name with the player's.
        showFrame(*m_pFcIcon, ZFactionHelper::GetFcIconById(m_ownGuild.clan.icon));
        m_pName->setString(m_ownGuild.clan.name);
        m_pFcLevel->setString(fmt::format("Lv{}", m_ownGuild.clan.level));
        showNumber(*m_pFcPoint, m_ownGuild.point);
        m_pFcRank->setString(ZUIHelper::rank2str(m_ownGuild.rank, m_ownGuild.max));
        m_guildList.show(m_guildRows, false);
        return;
    }
    const ZPlayer& player = *ZPlayer::currPlayer();
    m_pPaIcon->setTexture(player.getIcon(), true);
    m_pName->setString(player.getName());
    showNumber(*m_pPaPoint, m_points.point);
    m_pPaRank->setString(ZUIHelper::rank2str(m_points.rank, m_points.max));
    showNumber(*m_pPaConWin, m_streak.best);
    showNumber(*m_pPaConCurWin, m_streak.current);
    m_pPaConWinRank->setString(ZUIHelper::rank2str(m_streak.rank, m_streak.max));
    // The choice yields a copy of the rows, so the stored ones remain for the next change of tab.
    // Any type other than the two player rankings gives an empty list.
    m_playerList.show(m_type == kStreaks  ? m_streakRows
                      : m_type == kPoints ? m_pointRows
                                          : std::vector<_tFcPaRankItem>{},
                      false);
}

} // namespace game
