/*
 * Asks the server for the damage ranking and shows it as a table with a countdown above the
 * player's own rewards. The request goes out when the window is presented; until the answer comes,
 * the player's record as already known is shown. The answer replaces the rows, the update time
 * and, if it carries one, the player's record, and then resetUI() redraws everything from them.
 * The table builds its cells from the same rows.
 */
#include "game/modes/boss/ZMonsterRankWnd.h"

#include "game/common/boss/BossActions.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZMonsterRankWnd> kRegistered;

constexpr float kRowHeight = 70;

} // namespace

ZMonsterRankWnd::ZMonsterRankWnd() : ZMonsterRewardWnd(std::string_view{}) {
    bind("m_pTimer", m_pTimer);
    bindByTag("m_pReward", m_pReward);
    load("MonsterRank.ccbi", {"ui/ladder960.plist"});
    // The base hears the answer about the rewards; the ranking reads only its own, and leaves the player's record to
    // the window that asked.
    stopObserving(BossAction::ListRewards);
    onSuccess(BossAction::Ranking, &ZMonsterRankWnd::notifyMonsterMsg);
}

void ZMonsterRankWnd::init() {
    ZMonsterRewardWnd::init();
    // Stands in until resetUI() starts the countdown.
    m_pTimer->setString("00:00:00");
}

void ZMonsterRankWnd::onPresented() {
    post(BossAction::Ranking);
    showMyInfo();
}

void ZMonsterRankWnd::notifyMonsterMsg(const Reply& reply) {
    m_updateTime = reply["UpdateTime"].asInt();
    m_rows = parseEach<_tRankInfo>(reply["RankList"]);
    // An answer without a record, or a window without one to fill, leaves the known figures as
    // they were.
    if (const DataView info = reply["DemonUserInfo"]; info && getMyInfo()) {
        getMyInfo()->parse(info);
    }
    // Comes last because the redraw reads the time, the rows and the record set above.
    resetUI();
}

void ZMonsterRankWnd::resetUI() {
    m_pRewardTable->reloadData(false);
    showMyInfo();
    m_pTimer->runAction(ZServerTimer::create(m_updateTime, "%s", ZTimerType::Clock));
    // The rank indexes the rows directly, so 0 is the first row. A negative rank becomes a huge
    // unsigned number, -1 for instance 4294967295, and fails the size test like a rank past the
    // end.
    const auto place = static_cast<unsigned>(myInfo().rank);
    if (place < m_rows.size()) {
        const _tRankInfo& mine = m_rows[place];
        m_pReward[0]->setString(
            fmt::format("{}x{}", ZGameConfig::getItemName(mine.rewardIds[0]), mine.rewardCounts[0]));
        m_pReward[1]->setString(
            mine.rewardIds[1] > 0
                ? fmt::format("{}x{}", ZGameConfig::getItemName(mine.rewardIds[1]), mine.rewardCounts[1])
                : "");
    } else {
        m_pReward[0]->setString(text("ZBOSS_RANK_NIN"));
        m_pReward[1]->setString("");
    }
}

float ZMonsterRankWnd::cellHeightForTable(ZTableView*) {
    return kRowHeight;
}

int ZMonsterRankWnd::numberOfCellsInTableView(ZTableView*) {
    return static_cast<int>(m_rows.size());
}

Ref<Node> ZMonsterRankWnd::tableCellAtIndex(ZTableView* table, int index) {
    // Casting null gives null, so an empty pool leads to a new cell just as a cell of another type
    // does.
    Ref<ZMonsterRankCell> cell = dynamic_cast<ZMonsterRankCell*>(table->dequeueCell());
    if (!cell) {
        cell = build<ZMonsterRankCell>();
    }
    const int count = static_cast<int>(m_rows.size());
    if (index >= 0 && index < count) {
        cell->setPos(ZLadderCell::posInList(index, count));
        // The cell gets a pointer into m_rows, which a new answer invalidates; the reload at the
        // start of resetUI() has to follow directly.
        cell->setRankInfo(&m_rows[static_cast<std::size_t>(index)]);
        cell->resetUI();
    }
    return cell;
}

} // namespace game
