/*
 * Opens the strengthening, selling, splitting and treasury screens from one set of buttons.
 * Whether splitting is open decides the look of its button, the request for the treasury's end
 * time and what a click does. The reply to that request starts the countdown on the refresh label.
 */
#include "game/battle/strengthen/ZStrongWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/strengthen/ZStrongMainWindow.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZStrongWindow> kRegistered;

const screens::Opens<ZStrongWindow> kOpens(screens::Strengthening);

// Serves both as the function id for the open test and as the key of the building whose unlock
// text is shown, so both tables must agree on it.
constexpr int kSplitFunction = 215;

bool isSplitOpen() {
    return ZPlayer::currPlayer()->isFunctionOpen(kSplitFunction);
}

void openPanel(ZStrongType type) {
    ZWindow::playButtonSound();
    const auto host = build<ZStrongMainWindow>();
    // Once the host's init() has attached the card panel, asking for cards changes nothing, while
    // asking for magics swaps the panel.
    host->setStrongType(type);
    host->presentRootLayer(Fade::Yes);
}

} // namespace

ZStrongWindow::ZStrongWindow() {
    bind("m_pBtnStrongCard", m_pBtnStrongCard);
    bind("m_pBtnCardSplit", m_pBtnCardSplit);
    bind("m_pRefreshTImer", m_pRefreshTImer);
    on("onStrongCardClick", [] { openPanel(ZStrongType::Card); });
    on("onStrongMagicClick", [] { openPanel(ZStrongType::Magic); });
    on("onSellCardClick", [] {
        playButtonSound();
        screens::open(screens::CardSale);
    });
    on("onSellMagicClick", [] {
        playButtonSound();
        screens::open(screens::MagicSale);
    });
    on("onCardSplitClick", &ZStrongWindow::onCardSplitClick);
    on("onTreasuryClick", [] {
        playButtonSound();
        screens::openTreasury();
    });
    load("StrongWindow.ccbi", {"ui/cardstrong960.plist"});
    // Subscribed in the constructor, ahead of the request that onPresented() posts, so that the
    // reply finds its handler.
    onSuccess(BattleAction::ListTreasury, &ZStrongWindow::showRefreshTime);
}

ZStrongWindow::~ZStrongWindow() {
    ZUserBag::removeAllTexture();
}

void ZStrongWindow::init() {
    ZWindow::init();
    // While splitting is locked, the button gets another image but stays clickable, because
    // onCardSplitClick() answers with the unlock condition. The countdown is hidden along with its
    // parent.
    if (!isSplitOpen()) {
        ZUIHelper::setButtonImg("qhs_button3_b.png", m_pBtnCardSplit);
        m_pRefreshTImer->getParent()->setVisible(false);
    }
}

void ZStrongWindow::onPresented() {
    // Nothing is requested while splitting is locked, as the countdown that the reply would feed
    // is hidden.
    if (isSplitOpen()) {
        post(BattleAction::ListTreasury);
    }
}

void ZStrongWindow::didMoveToWindow(Node* window) {
    if (!window) {
        return;
    }
    // This window has two places in the guide: step 3 leads into the strengthening panel, and step
    // 19 leads out again once step 18, the back button of that panel's window, has been passed.
    startFirstGuide(this, {
                              {kStrengthenGuide, 3, isGuidePassed(kStrengthenGuide, 2),
                               [&](GuideScript& s) { s.click(3, m_pBtnStrongCard).remove(); }},
                              {kStrengthenGuide, 19, isGuidePassed(kStrengthenGuide, 18),
                               [&](GuideScript& s) { s.click(19, getBackButton()).remove(); }},
                          });
}

void ZStrongWindow::showRefreshTime(const Reply& reply) {
    // Runs as an action on the label itself, counting towards the end time that the server gave.
    m_pRefreshTImer->runAction(
        make<ZServerTimer>(reply["SeShopInfo"]["EndTime"].asInt(), text("ZSPLIT_REF_TIMES"), ZTimerType::Clock));
}

void ZStrongWindow::onCardSplitClick() {
    playButtonSound();
    // Tested again at the click, which remains possible while locked; returning here keeps the
    // split screen from opening.
    if (!isSplitOpen()) {
        messageBox(text("ZSPLIT_OPEN_INFO", ZBuilding::buildings[kSplitFunction].unlockText));
        return;
    }
    screens::openCardSplit();
    ZCommonErrorProcess::getInstance()->updateCard();
}

} // namespace game
