/*
 * Lists the replays of one map id in two columns, building on the general replay window and cell.
 * open presents the window and gives it the request, and each cell reads the map id from its own
 * data.
 */
#include "game/modes/campaign/ZLevelVideoWindow.h"

#include "game/battle/BattleActions.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/campaign/Campaign.h"

namespace game {
namespace {

const Registered<ZLevelVideoCell> kRegisteredCell;
const Registered<ZLevelVideoWindow> kRegistered;

constexpr float kRowHeight = 73;

} // namespace

ZLevelVideoCell::ZLevelVideoCell() : ZReplayCell("") {
    bind("m_pStars", m_pStars);
    load("BattleVideoCell.ccbi");
}

void ZLevelVideoCell::resetUI() {
    showPlayer(0);
    const int difficulty = ZUserMap::mapIdToDiffIndex(getData()["MapID"].asInt());
    // Difficulty indices start at 0 and stars at 1, so index 0 shows one star and index 1 shows
    // two.
    ZUIHelper::setStars(m_pStars, difficulty + 1, campaign::kMaxDifficulties);
}

ZLevelVideoWindow::ZLevelVideoWindow() : ZReplayWindow("BattleVideo.ccbi") {
    m_replays.onMake([] { return build<ZLevelVideoCell>(); });
    m_replays.setColumns(2);
    m_replays.setCellSize({m_replays.getTable()->getViewSize().width / 2, kRowHeight});
}

void ZLevelVideoWindow::open(int mapId) {
    present<ZLevelVideoWindow>()->initWithRequest(
        ZDataRequest::create(BattleAction::ListStageReplays, {{"MapID", mapId}}));
}

} // namespace game
