/// A row of the replay list: the two players, who won, and buttons to watch the battle and to see their decks.
#pragma once

#include "game/battle/replay/ReplayInfo.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZReplayCell : public ZTableViewCell {
public:
    /// A subclass passes an empty name, binds its own members and calls `load`. Its layout needs only the nodes with
    /// tag 0 of "m_pIcon", "m_pName" and "m_pLevel".
    explicit ZReplayCell(std::string_view layout = "ReplayCell.ccbi");
    void init() override;
    void clear() override;

    const ReplayInfo& getReplayInfo() const { return m_info; }
    void setReplayInfo(const ReplayInfo& info) { m_info = info; }
    /// The parameters of the request for the list.
    DataView getData() const { return m_data; }
    void setData(DataView data) { m_data = data.object(); }

    virtual void resetUI();

protected:
    /// The head, name and level of player 0 or 1.
    void showPlayer(int index);

private:
    void onReplayClick();
    void onCardGroupClick(int player);

    std::array<Sprite*, 2> m_pMarkIcon{};
    std::array<ZRichSprite*, 2> m_pIcon{};
    std::array<Label*, 2> m_pName{};
    std::array<Label*, 2> m_pLevel{};
    Label* m_pLadderInfo = nullptr;
    ReplayInfo m_info;
    Ref<Object> m_data;
};

} // namespace game
