/// The card exchange: offers of a card for a set of others, with a countdown to the reset.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/shop/events/ZActiveRootLayer.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZHandBookCell;

struct ExchangeOffer {
    int id = 0;
    std::string name;
    int targetCard = 0;
    int times = 0;
    std::vector<int> required;

    static ExchangeOffer parse(DataView offer);
};

/// A tap on the offered card shows it, one on a required card shows where it drops, and the button trades.
class ZActiveExCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    static constexpr std::size_t kShownCards = 5;

    ZActiveExCell();
    void init() override;

    void setData(const ExchangeOffer& offer) { m_offer = offer; }
    const ExchangeOffer& getData() const { return m_offer; }
    void resetUI();

    bool checkTouch(const Touch& touch) override;

private:
    Label* m_pName = nullptr;
    Label* m_pExTimes = nullptr;
    Node* m_pMainCardNode = nullptr;
    Node* m_pExCardNode = nullptr;
    Node* m_pSignNode = nullptr;
    Button* m_pBtnExchange = nullptr;

    ZHandBookCell* m_target = nullptr;
    std::array<ZHandBookCell*, kShownCards> m_required{};
    std::array<Sprite*, kShownCards> m_marks{};
    ExchangeOffer m_offer;
};

class ZActiveExchange : public ZActiveRootLayer {
public:
    /// When the offers reset, and the cards that count as held: one for the whole program.
    struct _tDJInfo {
        int endTime = 0;
        std::vector<int> held;
    };
    static _tDJInfo& m_djInfo();
    static bool isValid(int cardId);

    ZActiveExchange();
    void init() override;
    void schedulerActiveTimer() override;

private:
    void readReply(const Reply& reply);

    Label* m_pTimer = nullptr;
    CellList<ZActiveExCell, ExchangeOffer> m_offers;
    std::vector<ExchangeOffer> m_list;
};

} // namespace game
