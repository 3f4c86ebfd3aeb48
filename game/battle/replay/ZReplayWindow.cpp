/*
 * Requests a list of replays, shows it in a table and starts the playback when a battle's reply
 * arrives. initWithRequest keeps the request, since its action decides how the reply is read and
 * its parameters go to the cells for their own requests.
 */
#include "game/battle/replay/ZReplayWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/Openers.h"
#include "game/foundation/list/ZCellHelper.h"

namespace game {
namespace {

const Registered<ZReplayWindow> kRegistered;

const screens::Opener kOpener(screens::Replays, [](screens::Opening) {
    present<ZReplayWindow>()->initWithRequest(
        make<ZDataRequest>(BattleAction::ListReplays, Params{{"BattleType", -1}}));
});

} // namespace

ZReplayWindow::ZReplayWindow(std::string_view layout) {
    m_replays.bindTo(*this, "m_pReplayTable");
    m_replays.onMake(&ZCellHelper::popCell<ZReplayCell>);
    m_replays.onFill([this](ZReplayCell& cell, const ReplayInfo& info, int) {
        cell.setData(m_request->getParam());
        cell.setReplayInfo(info);
        cell.resetUI();
    });
    bindOptional("m_pEmpty", m_pEmpty);
    load(layout);
}

ZReplayWindow::~ZReplayWindow() {
    ZCellHelper::recycle(this);
}

void ZReplayWindow::initWithRequest(Ref<ZDataRequest> request) {
    m_request = std::move(request);
    // The codes come from the request, so the handlers are registered here rather than in the
    // constructor, and both before the post. The action that fetches a battle must have the id one
    // above the list's.
    const ActionCode list = m_request->getCommondID();
    onSuccess(list, &ZReplayWindow::showReplays);
    onSuccess(ActionCode(list.id() + 1),
              [](DataView battle) { ZBattleController::getInstance()->startBattle(battle, false); });
    post(m_request);
}

void ZReplayWindow::showReplays(DataView reply) {
    // Stage lists use another key and another shape of entry.
    const bool ofStage = m_request->getCommondID() == BattleAction::ListStageReplays;
    std::vector<ReplayInfo> replays;
    for (const DataView entry : reply[ofStage ? "MapPlayBackInfo" : "PlayBackInfo"]) {
        replays.push_back(ofStage ? ReplayInfo::parseStage(entry) : ReplayInfo::parse(entry));
    }
    if (m_pEmpty) {
        m_pEmpty->setVisible(replays.empty());
    }
    m_replays.show(std::move(replays));
}

} // namespace game
