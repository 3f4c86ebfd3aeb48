/// The frame of every shop-like window: the player's funds, a ticker, and the pack-opening effect.
#pragma once

#include "game/common/shop/InfoTicker.h"
#include "game/common/shop/PackOpening.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

/// The subclass loads the layout, which uses the templates "funds" and "pack-opening" and may have the scroll view
/// "m_pScrollInfo".
class ShopCommonWindow : public ZWindow, public ShopAnimationDelegate {
public:
    static constexpr std::string_view kSheet = "ui/newshop960.plist";

    ShopCommonWindow();
    ~ShopCommonWindow() override;
    void init() override;

    /// Also runs whenever the player's data changes.
    virtual void resetUI();
    void startAnim(std::vector<int> items, bool skipIntro = false, int extraItem = 0);

protected:
    virtual void onBtnSkipAnim();
    void onAnimationEnd() override { onBtnSkipAnim(); }

    /// It moves only in a window that updates it.
    InfoTicker m_ticker;

private:
    Funds m_funds;
    PackOpening m_opening;
    ScrollView* m_pScrollInfo = nullptr;
};

} // namespace game
