/*
 * A click on a tab and a call from code take the same path, where `onTabButtonChanged` may refuse
 * before any button changes.
 */
#include "game/foundation/window/ZLayerWithTabButton.h"

#include "platform/controls/Button.h"

namespace game {

ZLayerWithTabButton::ZLayerWithTabButton() {
    bind("m_pGroupNode", m_pGroupNode);
    on("onBtnTabClick", [this](int tag) {
        playButtonSound();
        setCurrentTabIndex(tag);
    });
}

void ZLayerWithTabButton::init() {
    ZWindow::init();
    setCurrentTabIndex(0);
}

void ZLayerWithTabButton::setCurrentTabIndex(int index) {
    // Set ahead of the hook, so that `getCurrentTab()` is already right inside it; a refusal puts
    // the old index back.
    const int before = std::exchange(m_currentTab, index);
    if (!onTabButtonChanged(getTabByIndex(index), index)) {
        m_currentTab = before;
        return;
    }
    // Ends at the first index without a tab.
    for (int i = 0; Button* tab = getTabByIndex(i); ++i) {
        tab->setEnabled(i != index);
    }
}

Button* ZLayerWithTabButton::getTabByIndex(int index) const {
    return m_pGroupNode ? m_pGroupNode->childAt<Button>(index) : nullptr;
}

} // namespace game
