/// The exchange grid of ladder-point rewards or of card fragments.
#pragma once

#include "game/common/exchange/ZExchangeCell.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

#include <variant>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZExchangeMain : public ZWindow, public ZExchangeCellDelegate {
public:
    enum ListType { kNone = 0, kLadderRewards = 1, kFragments = 2 };
    /// A record of a table, which outlives the window.
    using Offer = std::variant<const ZPvpExchange*, const ZFragExchange*>;

    ZExchangeMain();
    ~ZExchangeMain() override;
    void init() override;
    /// The value is the ladder's layer or 0; the list reads the layer from the ladder's own record.
    void init(int type, int value);

    int getCellType() const { return m_type; }
    void resetUI(bool rewind);
    const std::vector<Offer>& getList() const { return m_list.getItems(); }

    void onExchangeClick(ZExchangeCell* cell) override;

private:
    std::vector<Offer> buildList() const;
    void showResult();
    void exchangeFragments(const ZFragExchange& exchange);

    Label* m_pTitle = nullptr;
    Label* m_pCLabel = nullptr;
    Label* m_pNoExchange = nullptr;
    Label* m_pCFragTip = nullptr;
    Sprite* m_pCFrag = nullptr;
    CellList<ZExchangeCell, Offer> m_list;
    int m_type = kNone;
};

} // namespace game
