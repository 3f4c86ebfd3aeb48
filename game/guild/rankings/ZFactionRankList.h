/// The league's rankings: of guilds by points, or of players by points and by win streak, with their rewards, the
/// player's own standing and the time until the ranking starts again.
#pragma once

#include "game/common/boss/ZMonsterRankCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithTabButton.h"
#include "game/guild/model/FcRecords.h"

#include <array>
#include <optional>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

/// A ranking row of the league: a guild or a player, what it scored and what it wins. It is the boss ranking's row
/// with no boss record bound, so the base draws only the rims of the block.
class ZFactionRankCell : public ZMonsterRankCell {
public:
    void setFcRankItem(const std::optional<_tFcRankItem>& row) { m_guild = row; }
    void setPaRankItem(const std::optional<_tFcPaRankItem>& row) { m_player = row; }
    void resetUI() override;

private:
    std::optional<_tFcRankItem> m_guild;
    std::optional<_tFcPaRankItem> m_player;
};

class ZFactionRankList : public ZLayerWithTabButton {
public:
    enum Kind { kNone = 0, kGuilds = 1, kPoints = 2, kStreaks = 3 };

    ZFactionRankList();
    static Ref<ZFactionRankList> create();
    void init() override;
    void onPresented() override;

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    void resetUI();

protected:
    bool onTabButtonChanged(Button* tab, int index) override;

private:
    struct Standing {
        int point = 0;
        int rank = -1;
        int max = 0;
        int best = 0;
        int current = 0;
    };

    void readGuilds(DataView reply);
    void readPlayers(DataView reply);

    int m_type = kNone;
    int m_endTime = 0;
    std::vector<_tFcRankItem> m_guildRows;
    std::vector<_tFcPaRankItem> m_pointRows;
    std::vector<_tFcPaRankItem> m_streakRows;
    _tFcRankItem m_ownGuild;
    Standing m_points;
    Standing m_streak;
    CellList<ZFactionRankCell, _tFcRankItem> m_guildList;
    CellList<ZFactionRankCell, _tFcPaRankItem> m_playerList;
    std::array<ZTableView*, 2> m_pRankTable{};
    Label* m_pTimer = nullptr;
    Node* m_pPaRankNode = nullptr;
    ZRichSprite* m_pPaIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pPaPoint = nullptr;
    Label* m_pPaRank = nullptr;
    Label* m_pPaConWin = nullptr;
    Label* m_pPaConCurWin = nullptr;
    Label* m_pPaConWinRank = nullptr;
    Node* m_pFcRankNode = nullptr;
    Sprite* m_pFcIcon = nullptr;
    Label* m_pFcLevel = nullptr;
    Label* m_pFcPoint = nullptr;
    Label* m_pFcRank = nullptr;
};

} // namespace game
