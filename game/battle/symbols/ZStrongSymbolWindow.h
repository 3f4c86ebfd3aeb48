/// One of the four symbols with its two technologies, which offerings of cards raise.
#pragma once

#include "game/battle/select/ZSelectWindow.h"
#include "game/foundation/widgets/ZProgressTimer.h"

#include <array>

namespace game {

class ZRichSprite;

class ZStrongSymbolWindow : public ZWindow, public ZSelectDelegate {
public:
    /// The symbols' ids go up in tens. A symbol's technologies have its id and the next.
    static constexpr int kFirstSymbol = 111;

    explicit ZStrongSymbolWindow(int symbolId);
    void init() override;

private:
    static constexpr int kTechnologies = 2;

    void resetUI();
    void onOfferCardsClick(int index);
    void onSelectUIds(const Uids& uids) override;

    void showStrongAnima();
    void beginExpProgress();
    void setFirstLevel(int level);
    void endExpProgress();

    int m_symbolId;
    /// Of the technology that is being offered to.
    int m_index = 0;
    /// As last shown: a reply changes the bag before the show starts from the old level.
    std::array<int, kTechnologies> m_shownLevels{};

    Label* m_pTitle = nullptr;
    ZRichSprite* m_pSymbolBg = nullptr;
    std::array<Label*, kTechnologies> m_pName{};
    std::array<Label*, kTechnologies> m_pDescription{};
    std::array<Label*, kTechnologies> m_pExp{};
    std::array<ProgressTimer*, kTechnologies> m_pProgress{};
    Node* m_pAnimaNode = nullptr;
    Node* m_pStrongNode = nullptr;
    Label* m_pStrongLevel = nullptr;
    ProgressTimer* m_pStrongLine = nullptr;
};

} // namespace game
