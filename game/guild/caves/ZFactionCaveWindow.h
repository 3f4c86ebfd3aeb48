/// The guild's caves: runs that one player or a small party attempts in a time limit. Each card shows the cave, its
/// team size, its rewards and its state; only one cave may be in battle at a time.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZHandBookCell;

namespace cave {
inline constexpr int kNotStarted = 0;
inline constexpr int kPassed = 1;
inline constexpr int kFailed = 2;
inline constexpr int kInBattle = 3;
/// The name of a cave from its table, empty for one without a row.
std::string nameOf(int caveId);
} // namespace cave

class ZFactionCaveCell : public ZTableViewCell {
public:
    static constexpr int kRewards = 3;

    ZFactionCaveCell();
    void init() override;

    void setCaveInfo(const _tFcCaveInfo& cave) { m_cave = cave; }
    const _tFcCaveInfo& getCaveInfo() const { return m_cave; }
    void resetUI();

private:
    _tFcCaveInfo m_cave;
    std::array<ZHandBookCell*, kRewards> m_rewards{};
    Label* m_pTitle = nullptr;
    Label* m_pStatus = nullptr;
    Label* m_pMemNum = nullptr;
    Label* m_pCaveTimer = nullptr;
    Node* m_pCaveOver = nullptr;
    Sprite* m_pStatusBg = nullptr;
    Sprite* m_pBg = nullptr;
    Node* m_pCardNode = nullptr;
};

class ZFactionCaveWindow : public ZWindow {
public:
    ZFactionCaveWindow();
    void init() override;
    void onPresented() override;

    void resetUI();
    void onEnterCave(const _tFcCaveInfo& cave);

    /// The record of the list on the stack, by id: a refill may have moved or dropped it. Null then, or without a list.
    static _tFcCaveInfo* findCave(int caveId);

private:
    void readReply(DataView reply);

    std::vector<_tFcCaveInfo> m_caves;
    CellList<ZFactionCaveCell, _tFcCaveInfo> m_cells;
};

} // namespace game
