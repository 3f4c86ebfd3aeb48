/// The guild's log, and the players who have applied to join, whom members with the right accept or refuse.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <functional>

namespace engine {
class Label;
}

namespace game {

class ZRichSprite;

class ZFactionEventCell : public ZTableViewCell {
public:
    ZFactionEventCell();
    void setEvent(const _tFcEventInfo& event);

private:
    Label* m_pMsg = nullptr;
    Label* m_pTime = nullptr;
};

// A row for one applicant. It keeps a copy of the record, and the answer buttons report the uid in
// that copy, so a row that is filled anew answers for the applicant it now shows.
class ZFactionApplyCell : public ZTableViewCell {
public:
    /// Told the applicant and whether to accept.
    using Handler = std::function<void(int uid, bool accept)>;

    ZFactionApplyCell();
    void setMemInfo(const _tFcMemInfo& info, bool enableEdit);
    bool isEnabelEdit() const { return m_enableEdit; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

private:
    _tFcMemInfo m_info;
    bool m_enableEdit = false;
    // May be empty, in which case a tap only plays the button sound.
    Handler m_handler;
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pAskTime = nullptr;
    Node* m_pBtns = nullptr;
};

class ZFactionEventWindow : public ZWindow {
public:
    // The values are also the tags of the tab buttons under m_pGroudNode, so they must match the
    // layout and stay consecutive for the loop in resetUI.
    enum Tab { kLog = 0, kApplications = 1 };

    ZFactionEventWindow();
    void init() override;
    void onPresented() override;

    void resetUI(bool keep);

private:
    void showTab(int tab);
    void removeApplicant(DataView reply);

    int m_tab = kLog;
    // Kept through a change of tabs; only replies replace or shorten it.
    std::vector<_tFcMemInfo> m_applications;
    std::vector<_tFcEventInfo> m_events;
    Node* m_pGroudNode = nullptr;
    Label* m_pFcMemCount = nullptr;
    Label* m_pAskMark = nullptr;
    CellList<ZFactionEventCell, _tFcEventInfo> m_log;
    CellList<ZFactionApplyCell, _tFcMemInfo> m_asks;
};

} // namespace game
