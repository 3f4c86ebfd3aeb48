/*
 * Lists the guilds with the player's own guild above them. Presenting the window posts Ranking;
 * readReply hands the rows to the list, puts the own guild into ZFaction's shared record and then
 * lets resetUI draw the top block from that record. A tap on a row posts Detail, and the popup
 * opens when that answer arrives. Rows and top block are filled by the same helper, apart from the
 * rank, which each works out differently.
 */
#include "game/guild/rankings/ZFactionRankMainWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/hub/ZFactionDetailInfo.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <limits>

namespace game {
namespace {

const Registered<ZFactionRankListCell> kRegisteredCell;
const Registered<ZFactionRankMainWindow> kRegistered;
const screens::Opens<ZFactionRankMainWindow> kOpens(screens::GuildRankings);

/// A row's rank is unranked only when it is negative.
constexpr int kUnbounded = std::numeric_limits<int>::max();

// Takes references, so the caller's controls must already be bound, which is the case once the
// layout is loaded.
void showGuild(const _tFcItemInfo& guild, Sprite& icon, Label& level, Label& name, Label& speed, Label& head) {
    showFrame(icon, ZFactionHelper::GetFcIconById(guild.icon));
    level.setString(fmt::format("Lv{}", guild.level));
    name.setString(guild.name);
    speed.setString(ZFactionRankMainWindow::speedText(guild));
    head.setString(guild.leader.name);
}

} // namespace

ZFactionRankListCell::ZFactionRankListCell() {
    bind("m_pRank", m_pRank);
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pSpeed", m_pSpeed);
    bind("m_pHead", m_pHead);
    bind("m_pLevel", m_pLevel);
    load("FactionRankMainCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionRankListCell::resetUI() {
    // The rows have no upper limit for the rank, unlike the own guild, which resetUI checks
    // against m_maxRank.
    m_pRank->setString(ZFactionHelper::rank2str(m_guild.rank, kUnbounded));
    showGuild(m_guild, *m_pIcon, *m_pLevel, *m_pName, *m_pSpeed, *m_pHead);
}

ZFactionRankMainWindow::ZFactionRankMainWindow() {
    bind("m_pRank", m_pRank);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pSpeed", m_pSpeed);
    bind("m_pHead", m_pHead);
    bind("m_pIcon", m_pIcon);
    m_guilds.bindTo(*this, "m_pTable");
    m_guilds.onFill([](ZFactionRankListCell& cell, const _tFcItemInfo& guild, int) {
        cell.setFcItem(guild);
        cell.resetUI();
    });
    m_guilds.onTap([](ZFactionRankListCell&, const _tFcItemInfo& guild, int) {
        post(GuildAction::Detail, {{"ClanID", guild.clanId}});
    });
    load("FactionRankMain.ccbi", {"ui/ladder960.plist", "ui/faction960.plist"});
    onSuccess(GuildAction::Ranking, &ZFactionRankMainWindow::readReply);
    onSuccess(GuildAction::Detail, [](DataView reply) { ZFactionDetailInfo::show(reply); });
}

void ZFactionRankMainWindow::init() {
    ZWindow::init();
    // Before the first reply m_maxRank is 0, so resetUI would call any guild unranked. The dashes
    // have to be written after it to replace that text.
    resetUI();
    m_pRank->setString("--");
}

void ZFactionRankMainWindow::onPresented() {
    // The server takes the page as a text.
    post(GuildAction::Ranking, {{"Page", "0"}});
}

std::string ZFactionRankMainWindow::speedText(const _tFcItemInfo& guild) {
    // Two decimals are always printed, so a share of 37.5 reads "37.50%".
    return fmt::format("{:.2f}%", percentOf(guild.speed, guild.maxSpeed));
}

void ZFactionRankMainWindow::readReply(DataView reply) {
    if (const DataView list = reply["ClanList"]) {
        std::vector<_tFcItemInfo> guilds;
        ZFactionHelper::ParseFcItemArrInfo(guilds, list);
        m_guilds.show(std::move(guilds));
    }
    // The own guild has to be parsed and m_maxRank set before resetUI, which reads both. Without
    // MyClan the guild already held by ZFaction is drawn.
    if (const DataView mine = reply["MyClan"]) {
        ZFaction::parseFcInfo(mine);
    }
    m_maxRank = reply["MaxRank"].asInt();
    m_page = reply["Page"].asInt();
    m_pages = reply["MPage"].asInt();
    m_count = reply["MNum"].asInt();
    resetUI();
}

void ZFactionRankMainWindow::resetUI() {
    const _tFcItemInfo& mine = *ZFaction::getFcInfo();
    // Ranks count from 0 and m_maxRank is the first one outside the ranking. With m_maxRank 100,
    // rank 4 shows as 5 and rank 99 as 100, while 100 and -1 both read as unranked.
    m_pRank->setString(mine.rank < 0 || mine.rank >= m_maxRank ? text("ZMP_NIN_RANK")
                                                               : text("ZMP_RANK_N", mine.rank + 1));
    showGuild(mine, *m_pIcon, *m_pLevel, *m_pName, *m_pSpeed, *m_pHead);
    m_guilds.reload();
}

} // namespace game
