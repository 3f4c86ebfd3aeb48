/// The guild's members under the player's own job, points and job experience. As the member list it removes members
/// and leaves or disbands the guild; as the appointment list it picks the member for an angel's office.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/members/ZFactionMemCell.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFactionMemWindow : public ZWindow {
public:
    enum ZMemType { kMembers = 0, kAppoint = 1 };

    ZFactionMemWindow();
    void init() override;
    void onPresented() override;

    ZMemType getType() const { return m_type; }
    void setType(ZMemType type) { m_type = type; }

    void resetUI();

private:
    void notifyFactionMsg(ZDataRequest& request);
    void onDeleteMember(const _tFcMemInfo& member);
    void onAppointMember(const _tFcMemInfo& member);
    void onBtnExitFactionClick();
    ZFactionMemCell::ZMemType cellTypeOf(const _tFcMemInfo& member) const;
    bool isFiltering() const;

    ZMemType m_type = kMembers;
    /// In the member order; the list shows them all, or only those long away.
    std::vector<_tFcMemInfo> m_members;
    bool m_editing = false;

    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pJob = nullptr;
    Label* m_pJobExp = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pSpecJob = nullptr;
    Label* m_pTotalPoint = nullptr;
    Label* m_pCurPoint = nullptr;
    Label* m_pFcMemCount = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pCheckExtTitle = nullptr;
    ProgressTimer* m_pJobExpLine = nullptr;
    Node* m_pCheckExt = nullptr;
    Button* m_pBtnExit = nullptr;
    Button* m_pBtnEdit = nullptr;
    CellList<ZFactionMemCell, _tFcMemInfo> m_rows;
};

} // namespace game
