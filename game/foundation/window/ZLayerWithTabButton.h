/// The base of windows with a row of tab buttons, of which one is current.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
}

namespace game {

/// The children of the layout's "m_pGroupNode" are the tabs; each calls "onBtnTabClick" and has its index as its tag.
/// The current one is disabled, which is its chosen look.
class ZLayerWithTabButton : public ZWindow {
public:
    ZLayerWithTabButton();
    /// Switches to the first tab.
    void init() override;

    int getCurrentTabIndex() const { return m_currentTab; }
    void setCurrentTabIndex(int index);
    /// Null when there is no such tab.
    Button* getTabByIndex(int index) const;
    Button* getCurrentTab() const { return getTabByIndex(m_currentTab); }

protected:
    /// Shows the tab's content, or refuses the switch with false. The index is already the current one.
    virtual bool onTabButtonChanged(Button* /*tab*/, int /*index*/) { return true; }

    Node* m_pGroupNode = nullptr;

private:
    int m_currentTab = 0;
};

} // namespace game
