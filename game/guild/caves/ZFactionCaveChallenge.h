/// The run through a guild cave: a row of events that the party reveals one by one, monsters fought seat by seat, the
/// boss at the end, three lives and a time limit. Each redraw tells the cave list the run's state.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/guild/model/FcRecords.h"

#include <array>

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace zolta_animation {
class ZtCharaInst;
}

namespace game {

class ZRichSprite;

class ZFactionCaveChallengeCell : public ZTableViewCell {
public:
    ZFactionCaveChallengeCell();

    int getEventID() const { return m_eventId; }
    void setEventID(int id) { m_eventId = id; }
    int getEventIdx() const { return m_eventIdx; }
    void setEventIdx(int index) { m_eventIdx = index; }
    bool isBoss() const { return m_boss; }
    void setBoss(bool boss) { m_boss = boss; }
    void resetUI();

private:
    int m_eventId = 0;
    int m_eventIdx = 0;
    bool m_boss = false;
    Sprite* m_pBg = nullptr;
    Sprite* m_pLine = nullptr;
    Sprite* m_pLineBg = nullptr;
    Sprite* m_pReward = nullptr;
    Label* m_pLabel = nullptr;
};

class ZFactionCaveChallenge : public ZLayerWithConfigButton, public ZBattleDelegate {
public:
    static constexpr int kSeats = 3;
    static constexpr int kLives = 3;
    static constexpr int kBossIcons = 4;

    ZFactionCaveChallenge();
    void init() override;
    void onPresented() override;

    /// Only the id is kept for good: each use finds the record again in the cave list, which a reply may refill.
    void setCaveInfo(const _tFcCaveInfo& cave) { m_cave = cave; }
    const _tFcCaveInfo& getCaveInfo();

    void resetUI();
    void onBattleEnded(int winnerSide, DataView rewards, DataView extra) override;
    /// The lines of the rewards of a passed cave: the leader's, then each teammate's. Pairs of item id and count.
    static std::string rewardText(DataView rewards);

private:
    void readReply(ZDataRequest& request);
    void showEvent(DataView reply);
    void onBtnBattleClick();
    void onBtnChangePosClick(int seat);
    void onDismissOK();
    void redrawSeats();
    void redrawMonster();

    _tFcCaveInfo m_cave;
    _tFcCaveDetailInfo m_detail;
    std::vector<_tFcMemInfo> m_team;
    int m_swapSeat = -1;
    Ref<zolta_animation::ZtCharaInst> m_buttonAnima;
    CellList<ZFactionCaveChallengeCell, int> m_events;

    Label* m_pCaveTimer = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pAtkUp = nullptr;
    Label* m_pHpUp = nullptr;
    Label* m_pBossName = nullptr;
    Label* m_pBossLevel = nullptr;
    Label* m_pBossHp = nullptr;
    std::array<Sprite*, kLives> m_pCaveLife{};
    std::array<ZRichSprite*, kSeats> m_pIcon{};
    std::array<Label*, kSeats> m_pName{};
    std::array<Label*, kSeats> m_pJob{};
    std::array<Label*, kSeats> m_pMemHp{};
    std::array<Sprite*, kSeats> m_pLock{};
    std::array<Sprite*, kSeats> m_pLose{};
    std::array<Button*, kSeats> m_pBtnLookUp{};
    std::array<Button*, 2> m_pBtnExPos{};
    Node* m_pCaveBuff = nullptr;
    Node* m_pEventNode = nullptr;
    Node* m_pBossNode = nullptr;
    Button* m_pBtnBattle = nullptr;
    std::array<ZRichSprite*, kBossIcons> m_pBossIcon{};
    ProgressTimer* m_pBossHpLine = nullptr;
};

} // namespace game
