/// The base of the city and of most game modes: a window with buttons for the deck, for energy and for the shop.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
}

namespace game {

/// A layout may have the member "m_pBtnCardGroup" and the callbacks "onCardGroupClick", "onAddActiveClick" and
/// "onShopClick".
class ZLayerWithConfigButton : public ZWindow {
public:
    ZLayerWithConfigButton();
    void init() override;
    void onEnter() override;

    /// Each plays the button sound.
    virtual void onCardGroupClick();
    virtual void onAddActiveClick();
    virtual void onShopClick();

    /// Lifts every button below the node above the lists.
    static void setTouchPriorityEx(Node* node);

protected:
    /// The player's data has changed; `userInfo` is what the reply said of it, and may be absent. This base keeps the
    /// deck button up to date.
    virtual void notifyUserInfo(DataView userInfo);

    Button* m_pBtnCardGroup = nullptr;

private:
    void updateDeckGlow();
};

} // namespace game
