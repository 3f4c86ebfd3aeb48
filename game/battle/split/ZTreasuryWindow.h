/// The treasury: a small shop whose offers the server rolls anew when their time is up, or when the player pays for it.
#pragma once

#include "game/battle/BattleActions.h"
#include "game/battle/split/ZTreasuryCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class ZTreasuryWindow : public ZWindow, public ZTreasuryCellDelegate {
public:
    ZTreasuryWindow();
    ~ZTreasuryWindow() override;

    void init() override;
    void onPresented() override { post(BattleAction::ListTreasury); }
    void onTreasuryClick(const ZTreasuryExchange& offer) override;

private:
    void showShop(const Reply& reply);
    void showAmounts();
    void startCountdown(int endTime);
    void onResetClick();

    int m_refreshPrice = 0;
    int m_refreshesUsed = 0;
    int m_refreshesAllowed = 0;
    /// The player is asked about gold only once in a visit.
    bool m_isGoldConfirmed = false;
    CellList<ZTreasuryCell, ZTreasuryExchange> m_offers;

    Label* m_pFuNum = nullptr;
    Label* m_pGoldNum = nullptr;
    Label* m_pKnifeCoinNum = nullptr;
    Label* m_pRestTimer = nullptr;
    Label* m_pRefNum = nullptr;
};

} // namespace game
