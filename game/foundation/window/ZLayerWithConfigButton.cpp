/*
 * Connects a layout's deck, energy and shop buttons to what they open, and keeps the deck button
 * current. The constructor only registers names and the observer; the button is refreshed on every
 * entry and on every change of the player's data. Its glow follows a stored mark, which a click on
 * the button clears.
 */
#include "game/foundation/window/ZLayerWithConfigButton.h"

#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

/// A wider deck button has a picture beside its title.
constexpr float kWidestPlainButton = 100;

} // namespace

ZLayerWithConfigButton::ZLayerWithConfigButton() {
    bindOptional("m_pBtnCardGroup", m_pBtnCardGroup);
    // Pointers to virtual members still dispatch on the object, so a subclass's override is what a
    // click or a notification reaches.
    on("onCardGroupClick", &ZLayerWithConfigButton::onCardGroupClick);
    on("onAddActiveClick", &ZLayerWithConfigButton::onAddActiveClick);
    on("onShopClick", &ZLayerWithConfigButton::onShopClick);
    observe(kUserInfoChanged, &ZLayerWithConfigButton::notifyUserInfo);
}

void ZLayerWithConfigButton::init() {
    ZWindow::init();
    // The member is optional in the layout, so it may still be null here. A width of exactly 100
    // counts as plain.
    if (m_pBtnCardGroup && m_pBtnCardGroup->getContentSize().width > kWidestPlainButton) {
        m_pBtnCardGroup->setLabelAnchor({0.4F, 0.6F});
    }
}

void ZLayerWithConfigButton::onEnter() {
    ZUIHelper::setCardConfigButton(m_pBtnCardGroup);
    ZWindow::onEnter();
    updateDeckGlow();
}

// The reply's data is not read here; the button is refreshed from the helper and the stored
// settings.
void ZLayerWithConfigButton::notifyUserInfo(DataView) {
    ZUIHelper::setCardConfigButton(m_pBtnCardGroup);
    updateDeckGlow();
}

void ZLayerWithConfigButton::updateDeckGlow() {
    setGlow(m_pBtnCardGroup, ZGameConfig::getIntValue(settings::kDeckButtonMark) != 0, glow::kButton);
}

void ZLayerWithConfigButton::onCardGroupClick() {
    // Cleared before the deck opens, so the next `updateDeckGlow` finds no mark.
    ZGameConfig::setConfig(settings::kDeckButtonMark, 0);
    playButtonSound();
    screens::openDeck(nullptr);
}

void ZLayerWithConfigButton::onAddActiveClick() {
    playButtonSound();
    ZCommonErrorProcess::getInstance()->AddEnergy();
}

void ZLayerWithConfigButton::onShopClick() {
    playButtonSound();
    screens::openShop();
}

// Walks down the tree but not into a button's own children. The node passed in is left as it is,
// even if it is a button itself.
void ZLayerWithConfigButton::setTouchPriorityEx(Node* node) {
    if (!node) {
        return;
    }
    for (Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child)) {
            button->setTouchPriority(priority::kAboveList);
        } else {
            setTouchPriorityEx(child);
        }
    }
}

} // namespace game
