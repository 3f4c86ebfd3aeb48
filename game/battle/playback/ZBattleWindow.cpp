/*
 * Holds the nodes of the battle screen and passes its button taps on to m_manager, which does the
 * playing. The constructor ties names in the layout to members, loads the layout and reports the
 * window to ZBattleController. Playback begins when the window first comes to the foreground with
 * a manager in place, and taking the window from its parent abandons the battle.
 */
#include "game/battle/playback/ZBattleWindow.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/render/ProgressTimer.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZBattleWindow> kRegistered;

constexpr int kLanesPriority = 2000;

} // namespace

template <class T>
void ZBattleWindow::bindSides(std::string_view name, BySide<T*>& members) {
    for (const int side : kSides) {
        // For m_pGrave and side 1 this binds the layout name "m_pGrave[1]" to members[1].
        bind(fmt::format("{}[{}]", name, side), members[side]);
    }
}

ZBattleWindow::ZBattleWindow() {
    bindSides("m_pHeroIcon", m_pHeroIcon);
    bindSides("m_pHeroName", m_pHeroName);
    bindSides("m_pHeroLevel", m_pHeroLevel);
    bindSides("m_pHeroHp", m_pHeroHp);
    bindSides("m_pHeroHpLine", m_pHeroHpLine);
    bindSides("m_pHeroExp", m_pHeroExp);
    bindSides("m_pCardWait", m_pCardWait);
    bindSides("m_pCardBattle", m_pCardBattle);
    bindSides("m_pGrave", m_pGrave);
    bindSides("m_pToWaitMiddle", m_pToWaitMiddle);
    bindSides("m_pToDeadMiddle", m_pToDeadMiddle);
    bindSides("m_pCardBorn", m_pCardBorn);
    bindSides("m_pMagics", m_pMagics);
    bind("m_pRoundTurn", m_pRoundTurn);
    bind("m_pRoundCount", m_pRoundCount);
    bind("m_pLabelRound", m_pLabelRound);
    bind("m_pScrollNode", m_pScrollNode);
    bind("m_pSrcollView", m_pSrcollView);
    bind("m_pBtnAutoBattle", m_pBtnAutoBattle);
    bind("m_pBtnSkip", m_pBtnSkip);
    bind("m_pBtnSpeed", m_pBtnSpeed);
    on("onBtnPassClick", [this] { onBtnPassClick(); });
    on("onAutoBattleClick", [this] { onAutoBattleClick(); });
    on("onBattleSpeedClick", [this] { onBattleSpeedClick(); });
    // The names have to be bound before this, as the lines below already use the members.
    load("Battle3.ccbi", {kSheet});

    for (const int side : kSides) {
        m_pHeroHp[side]->setStroke(colors::kBlack, 0.5F, 255);
        // The bar is anchored at its left edge and changes in width only.
        m_pHeroHpLine[side]->setBar({0, 0.5F}, {1, 0});
        m_pHeroHpLine[side]->setPercentage(100);
        ZUIHelper::adjustScale(m_pHeroIcon[side], 2);
    }
    // The player cannot drag the lanes; scrollBattleCards moves them.
    m_pSrcollView->setTouchEnabled(false);
    m_pSrcollView->setTouchPriority(kLanesPriority);
    m_pBtnSpeed->setTouchPriority(priority::kAboveList);
    ZBattleController::getInstance()->setBattleWnd(this);
}

ZBattleWindow::~ZBattleWindow() {
    ZCellHelper::recycle(this);
    ZUserBag::removeAllTexture();
}

void ZBattleWindow::onEnterForeground() {
    ZWindow::onEnterForeground();
    // The manager is tested first, so coming to the foreground without one does not use up the
    // first entry.
    if (m_manager && std::exchange(m_firstEntry, false)) {
        m_manager->begin();
        ZThreadTextureCache::getInstance()->setAutoRelease(false);
        ZGameManager::playMusic(ZBattleController::getInstance()->getMusicID(), true);
    }
}

void ZBattleWindow::setParent(Node* parent) {
    ZWindow::setParent(parent);
    // A null parent means removal. The comparison keeps a window that the controller no longer
    // holds from abandoning a battle that belongs to another.
    if (auto* controller = ZBattleController::getInstance(); !parent && controller->getBattleWnd() == this) {
        controller->abandonBattle();
    }
}

void ZBattleWindow::onBtnPassClick() {
    playButtonSound();
    if (m_manager) {
        m_manager->pass();
    }
}

void ZBattleWindow::onAutoBattleClick() {
    playButtonSound();
    // With automatic play already on, a tap sends no second request.
    if (m_manager && !m_manager->isAutoBattle()) {
        m_manager->setAutoBattle(true);
    }
}

void ZBattleWindow::onBattleSpeedClick() {
    if (m_manager) {
        m_manager->onSpeedChange(1, true);
    }
}

} // namespace game
