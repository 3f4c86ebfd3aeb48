/// The result of an event's draw: the items fly in one by one, and are then listed together.
#pragma once

#include "game/battle/draw/ShopAnimationObject.h"
#include "game/battle/draw/ZCardRewardCell.h"
#include "game/battle/draw/ZDrawCardDelegate.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class ZDrawCardAnimation : public ZWindow, public ShopAnimationDelegate {
public:
    ZDrawCardAnimation();

    /// Plays the delegate's draw in the window that is open already, or else in a new one, which with `replace` takes
    /// the place of the current window.
    static ZDrawCardAnimation* draw(ZDrawCardDelegate* delegate, bool replace);
    /// Tells the event's deck windows that the deck is saved. Nothing goes to the server.
    static void postSave();

    ZDrawCardDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZDrawCardDelegate* delegate) { m_delegate = delegate; }
    /// Does nothing without a delegate, or for a draw of no items.
    void showAnimation();

    void onBackClick() override { closeWith(DrawEvent::Back); }

private:
    void onAnimationEnd() override;
    void resetUI();
    void closeWith(DrawEvent event);
    std::optional<std::string> tell(DrawEvent event);

    Weak<ZDrawCardDelegate> m_delegate;
    std::vector<int> m_items;
    Ref<Node> m_effectRoot;
    ShopAnimationObject m_animation;
    CellList<ZCardRewardCell, int> m_results;
    Funds m_funds;
    Label* m_pDrawTimes = nullptr;
};

} // namespace game
