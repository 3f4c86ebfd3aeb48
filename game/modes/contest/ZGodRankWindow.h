/// The contest's ranking: the places with their points and rewards, and the player's own above them.
#pragma once

#include "game/common/ladder/ZLadderCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class ZHandBookCell;

/// One ranked player.
struct ContestRankItem {
    int place = 0; ///< From 0.
    int uid = 0;
    std::string name;
    int avatar = 0;
    int level = 0;
    int point = 0;
    int win = 0;
    /// Item ids and counts, in pairs.
    std::vector<int> rewards;

    static ContestRankItem parse(DataView data);
};

/// The four places for the rewards of a rank: each node holds a picture that carries an item cell and, after it,
/// a label for the count.
class ContestRewards {
public:
    /// `first` is the index of the picture among the node's children.
    void attach(const std::array<Node*, 4>& nodes, int first);
    /// Shows up to four pairs; the other places are hidden.
    void show(const std::vector<int>& rewards);

private:
    struct Slot {
        Node* node = nullptr;
        Label* count = nullptr;
        Ref<ZHandBookCell> item;
    };
    std::array<Slot, 4> m_slots;
};

class ZGodRankCell : public ZLadderCell {
public:
    using RankItem = ContestRankItem;

    ZGodRankCell();
    static Ref<ZGodRankCell> create();
    void init() override;

    void setRankItem(const RankItem* item) { m_item = item; }
    const RankItem* getRankItem() const { return m_item; }
    void resetUI() override;

private:
    ZRichLabelTTF2* m_pRankNo = nullptr;
    ZRichLabelTTF2* m_pRankNum = nullptr;
    std::array<Node*, 4> m_pReward{};
    ContestRewards m_rewards;
    const RankItem* m_item = nullptr;
};

class ZGodRankWindow : public ZWindow {
public:
    using RankItem = ContestRankItem;

    ZGodRankWindow();
    ~ZGodRankWindow() override;
    void init() override;
    void onPresented() override;
    void resetUI();

private:
    void notifyActionMsg(const Reply& reply);

    ZRichSprite* m_pIcon = nullptr;
    Label* m_pPlayerName = nullptr;
    Label* m_pScore = nullptr;
    Label* m_pRank = nullptr;
    std::array<Node*, 4> m_pReward{};
    CellList<ZGodRankCell, RankItem> m_rows;
    ContestRewards m_rewards;
    RankItem m_mine;
};

} // namespace game
