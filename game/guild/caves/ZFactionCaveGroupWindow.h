/// Team formation for a guild cave: the player and up to two teammates, the members who may be invited, a paid
/// refresh of them, and the start of the run. Each change of the team is saved at once.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/guild/model/FcRecords.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFactionCaveGroupCell : public ZTableViewCell {
public:
    ZFactionCaveGroupCell();
    void init() override;

    void setMemInfo(const _tFcMemInfo& member) { m_member = member; }
    const _tFcMemInfo& getMemInfo() const { return m_member; }
    void resetUI();

private:
    _tFcMemInfo m_member;
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pJob = nullptr;
    Button* m_pBtnGroup = nullptr;
};

class ZFactionCaveGroupWindow : public ZLayerWithConfigButton {
public:
    static constexpr int kSeats = 3;

    ZFactionCaveGroupWindow();
    void init() override;
    void onPresented() override;

    /// Only the id is kept for good: each use finds the record again in the cave list, which a reply may refill.
    void setCaveInfo(const _tFcCaveInfo& cave) { m_cave = cave; }
    const _tFcCaveInfo& getCaveInfo();

    void resetUI();
    void onSelectMemToGroup(const _tFcMemInfo& member);

private:
    void readReply(ZDataRequest& request);
    void postTeam(std::optional<int> added);
    void onBtnRemoveMemClick(int index);
    void onBtnFreshClick();
    void onBtnStartChallengeClick();
    void onStartChallengeOK();
    int seatsForMates();

    _tFcCaveInfo m_cave;
    std::vector<_tFcMemInfo> m_team;
    std::vector<_tFcMemInfo> m_candidates;
    int m_freshCoin = 0;
    bool m_refreshed = false;
    CellList<ZFactionCaveGroupCell, _tFcMemInfo> m_available;
    std::array<ZRichSprite*, kSeats> m_pIcon{};
    std::array<Label*, kSeats> m_pName{};
    std::array<Sprite*, kSeats - 1> m_pLock{};
    std::array<Button*, kSeats - 1> m_pBtnDel{};
    Label* m_pMemLimitTxt = nullptr;
    Label* m_pTitle = nullptr;
    Node* m_pNoMemTip = nullptr;
};

} // namespace game
