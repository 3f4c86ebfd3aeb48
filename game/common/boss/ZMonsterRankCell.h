/// A row of the boss's damage ranking: the player, the damage and the rewards of the place. The guild's rankings
/// derive their rows from it.
#pragma once

#include "game/common/ladder/ZLadderCell.h"

#include <array>
#include <string>

namespace engine {
class Label;
}

namespace game {

class ZHandBookCell;

/// One place of the ranking.
struct MonsterRankInfo {
    int uid = 0;
    std::string name;
    int avatar = 0;
    int level = 0;
    int rank = 0; ///< From 0.
    int point = 0;
    /// Two items and their counts; a slot without a pair holds 0.
    std::array<int, 2> rewardIds{};
    std::array<int, 2> rewardCounts{};

    static MonsterRankInfo parse(DataView data);
};

class ZMonsterRankCell : public ZLadderCell {
public:
    using _tRankInfo = MonsterRankInfo;

    /// A subclass passes an empty name, binds its own members and calls `load`.
    explicit ZMonsterRankCell(std::string_view layout = "MonsterRankCell.ccbi");
    void init() override;

    /// The row stays the holder's, and must live while the cell shows it.
    void setRankInfo(const _tRankInfo* info) { m_rankInfo = info; }
    const _tRankInfo* getRankInfo() const { return m_rankInfo; }
    void resetUI() override;

protected:
    /// The rewards of a place: both texts, and the picture of the first. A second id below 1 leaves its text empty.
    void showRewards(const std::array<int, 2>& ids, const std::array<int, 2>& counts);

    ZRichLabelTTF2* m_pContribution = nullptr;
    std::array<ZRichLabelTTF2*, 2> m_pRewardTxt{};
    Node* m_pRewardNode = nullptr;
    Label* m_pPointType = nullptr;
    Sprite* m_pMask = nullptr;

private:
    const _tRankInfo* m_rankInfo = nullptr;
    Ref<ZHandBookCell> m_item;
};

} // namespace game
