/*
 * Hosts the card panel and the magic panel under one node, with at most one of them attached. Tab
 * clicks, init() and outside callers all go through setStrongType(), which builds a missing panel,
 * starts its data update and swaps it in. On entering a scene, the window offers the guide steps
 * that point at the card panel.
 */
#include "game/battle/strengthen/ZStrongMainWindow.h"

#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/strengthen/ZStrongMagicWindow.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

const Registered<ZStrongMainWindow> kRegistered;

} // namespace

ZStrongMainWindow::ZStrongMainWindow() {
    bind("m_pChildNode", m_pChildNode);
    const auto onTab = [this](ZStrongType type) {
        return [this, type] {
            playButtonSound();
            setStrongType(type);
        };
    };
    on("onStrongCardClick", onTab(ZStrongType::Card));
    on("onStrongMagicClick", onTab(ZStrongType::Magic));
    load("StrongMainWnd.ccbi");
}

ZStrongMainWindow::~ZStrongMainWindow() {
    // The panels go first, so that their cells are free by the time the pool is cleared.
    m_pChildNode->removeAllChildren();
    // Removing the children only detaches a panel; these references must go too before its cells
    // are released.
    m_cardPanel = nullptr;
    m_magicPanel = nullptr;
    ZCellHelper::recycle(false);
    ZUserBag::removeAllTexture();
}

void ZStrongMainWindow::init() {
    ZWindow::init();
    setStrongType(ZStrongType::Card);
}

void ZStrongMainWindow::setStrongType(ZStrongType type) {
    const bool isCard = type == ZStrongType::Card;
    Ref<ZStrongCardWindow>& panel = isCard ? m_cardPanel : m_magicPanel;
    // Choosing the tab already shown changes nothing, so its scroll position and choices are left
    // alone.
    if (panel && panel->getParent()) {
        return;
    }
    // The panel taken off survives through its Ref member. Updates are requested below only when a
    // panel is built, not on later switches.
    m_pChildNode->removeAllChildren();
    if (!panel && isCard) {
        panel = build<ZStrongCardWindow>();
        ZCommonErrorProcess::getInstance()->updateCard();
    } else if (!panel) {
        panel = build<ZStrongMagicWindow>();
        ZCommonErrorProcess::getInstance()->updateMagic();
    }
    m_pChildNode->addChild(panel);
}

void ZStrongMainWindow::didMoveToWindow(Node* window) {
    if (!window) {
        return;
    }
    // init() shows the cards first, so this panel exists even if the magic tab is chosen
    // afterwards.
    const ZStrongCardWindow& panel = *m_cardPanel;
    // The cast gives null when there is no material cell of this type, and step 6 is then not
    // offered.
    const auto* firstCell = dynamic_cast<const ZCardSelectCell*>(panel.getFirstMaterialCell());
    const auto after = [](int step) { return isGuidePassed(kStrengthenGuide, step); };
    // Each step waits for the one before it. The scripts capture locals such as firstCell by
    // reference, so they must not be run after this function returns.
    startFirstGuide(
        this,
        {
            {kStrengthenGuide, 4, after(3), [&](GuideScript& s) { s.click(4, panel.getMainButton()).remove(); }},
            {kStrengthenGuide, 6, after(5) && firstCell,
             [&](GuideScript& s) { s.click(6, firstCell->getSpriteRace(), GuideScript::kWideMargin).remove(); }},
            {kStrengthenGuide, 9, after(8),
             [&](GuideScript& s) {
                 s.chat(9, 10).tip(10, Size{140, 140}, {75, 75}).click(11, panel.getStrongButton());
             }},
            {kStrengthenGuide, 12, after(11),
             [&](GuideScript& s) { s.chat(12).click(13, panel.getDetailButton()).remove(); }},
            {kStrengthenGuide, 17, after(16), [&](GuideScript& s) { s.chat(17).click(18, getBackButton()).remove(); }},
        });
}

} // namespace game
