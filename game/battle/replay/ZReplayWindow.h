/// Lists recorded battles and plays the one that is chosen.
#pragma once

#include "game/battle/BattleActions.h"
#include "game/battle/replay/ZReplayCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

/// `present<ZReplayWindow>()->initWithRequest(ZDataRequest::create(BattleAction::ListReplays, {{"BattleType", 5}}))`.
class ZReplayWindow : public ZWindow {
public:
    explicit ZReplayWindow(std::string_view layout = "ReplayWindow.ccbi");
    ~ZReplayWindow() override;

    /// Posts the request for the list. The reply to the action after it starts a playback.
    void initWithRequest(Ref<ZDataRequest> request);

protected:
    /// A subclass with cells of its own calls `onMake`, `setColumns` and `setCellSize` in its constructor.
    CellList<ZReplayCell, ReplayInfo> m_replays;

private:
    void showReplays(DataView reply);

    Ref<ZDataRequest> m_request;
    Node* m_pEmpty = nullptr;
};

} // namespace game
