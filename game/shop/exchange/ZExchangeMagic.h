/// The temple's exchange: magics and items for temple stones, filtered by race.
#pragma once

#include "game/battle/select/ZSelectCommon.h"
#include "game/common/exchange/ZExchangeCell.h"

#include <array>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The shown uids of the base are places in the temple's list.
class ZExchangeMagic : public ZSelectCommon, public ZExchangeCellDelegate {
public:
    ZExchangeMagic();
    void init() override;
    void onPresented() override;
    void didMoveToWindow(Node* parent) override;

    void resetUI(bool rewind) override;
    void onExchangeClick(ZExchangeCell* cell) override;
    void sendExchange(int id);

protected:
    void updateShowingByType(bool rewind) override;
    float cellHeightForTable(ZTableView*) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInRow(ZTableView*) override { return 5; }
    void tableCellTouched(ZTableView*, Node*) override {}

private:
    void showStones();

    std::array<Label*, 3> m_pFrag{};
    Button* m_pBtnAll = nullptr;
};

} // namespace game
