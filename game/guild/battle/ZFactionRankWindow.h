/// The league's battle phase: a strip of enemy players to challenge, the player's points and rank, a refresh of the
/// strip with a cooldown that gold clears, the streak lamps, live rankings of guilds and players, and a live feed.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZFactionActiveWindow;
class ZRichLabelTTF2;
class ZRichSprite;

// setMember and setIndex only store what they are given and touch no control, so the cell has to
// be redrawn separately. The record is held by value, so the cell keeps it even when the window's
// m_enemies is refilled.
class ZFactionRankBatCell : public ZTableViewCell {
public:
    ZFactionRankBatCell();

    /// None for a placeholder.
    void setMember(const std::optional<_tFcMemInfo>& enemy) { m_enemy = enemy; }
    const std::optional<_tFcMemInfo>& getMember() const { return m_enemy; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    void resetUI();

private:
    std::optional<_tFcMemInfo> m_enemy;
    int m_index = 0;
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pName = nullptr;
    Label* m_pFcName = nullptr;
    ZRichLabelTTF2* m_pJob = nullptr;
    Label* m_pPoint = nullptr;
    Button* m_pBtnChlg = nullptr;
    Sprite* m_pState = nullptr;
};

// One cell type serves both ranking lists of the window, guilds and players, so a change to its
// fields or setters affects both. The setters only store, like those of the cell above.
class ZFactionRankLabelCell : public ZTableViewCell {
public:
    ZFactionRankLabelCell();

    void setRankInfo(const _tFcRankFc& row) { m_row = row; }
    void setMaxRank(int size) { m_maxRank = size; }
    void resetUI();

private:
    _tFcRankFc m_row;
    // Starts at -1, which no real size can be, so a cell whose setMaxRank was never called can be
    // told from one given 0.
    int m_maxRank = -1;
    Label* m_pName = nullptr;
    Label* m_pPoint = nullptr;
};

// Keeps no copy of its line, unlike the two cells above: its one field is the label, so whatever
// is to be shown has to be put there by setActInfo itself.
class ZFactionRankActCell : public ZTableViewCell {
public:
    ZFactionRankActCell();
    void setActInfo(const _tFcGoldAct& line);

private:
    Label* m_pName = nullptr;
};

class ZFactionRankWindow : public ZWindow, public ZBattleDelegate {
public:
    static constexpr int kLamps = 3;
    static constexpr int kPlaceholders = 5;
    /// From this many lines on, the feed keeps its latest in view.
    static constexpr int kLinesInView = 3;

    ZFactionRankWindow();
    void init() override;
    void onPresented() override;

    void resetUI();
    void onBattleEnded(int winnerSide, DataView rewards, DataView extra) override;

private:
    void notifyActionMsg(ZDataRequest& request);
    void readBoard(DataView board);
    void showFeed(DataView reply);
    void onTickMsg();
    void onBtnRefreshClick();
    bool isOpenBoard() const;
    bool leagueOpen() const;

    // Weak, so this window doesn't keep the other alive and has to check that it is still there
    // before each use.
    Weak<ZFactionActiveWindow> m_league;
    _tFcRankFc m_mine;
    int m_endTime = 0;
    int m_maxRank = 0;
    int m_cooldownEnd = 0;
    int m_canRefresh = 0;
    int m_streak = 0;
    float m_feedSeconds = 1;
    std::vector<_tFcMemInfo> m_enemies;
    std::vector<_tFcGoldAct> m_feed;
    // Elements are optional so that placeholders, which have no enemy, can stand in the same list
    // as real ones.
    CellList<ZFactionRankBatCell, std::optional<_tFcMemInfo>> m_strip;
    CellList<ZFactionRankLabelCell, _tFcRankFc> m_guildRanks;
    CellList<ZFactionRankLabelCell, _tFcRankFc> m_playerRanks;
    CellList<ZFactionRankActCell, _tFcGoldAct> m_lines;
    Label* m_pRemainTimer = nullptr;
    Label* m_pRefreshTimer = nullptr;
    Button* m_pRefreshBtn = nullptr;
    std::array<Sprite*, kLamps> m_pFcComboBg{};
    std::array<Sprite*, kLamps> m_pFcCombo{};
    Label* m_pMyPoint = nullptr;
    Label* m_pMyRank = nullptr;
    Sprite* m_pBatBg = nullptr;
    Label* m_pLabelTip = nullptr;
};

} // namespace game
