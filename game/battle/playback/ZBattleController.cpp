/*
 * Leads the game into a battle and out again. Starting marks the battle as running, holds back
 * message boxes and queues the loading, whose last action builds the playback engine inside the
 * loaded window. A battle ends in one of two ways: `restoreWindows` returns to the previous screen
 * and tells the delegate, while `abandonBattle` only clears up. Both go through `forgetBattle`
 * first and `leaveBattleMode` last, so `isInBattle()` stays true until the rest is done.
 */
#include "game/battle/playback/ZBattleController.h"

#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/loading/LoadingActions.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZRestoreCenter.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

const screens::Provider kPreparesBattles(screens::prepareBattles, [] { ZBattleController::getInstance(); });
const screens::Provider kStartsBossBattle(screens::startBossBattle, [](DataView reply) {
    ZBattleController::getInstance()->startBattle(reply, true);
});
const screens::Provider kDismissesBattle(screens::dismissBattleWindow, [] {
    // The window is null until it has been loaded and again after the battle, and then there is
    // nothing to dismiss.
    if (ZBattleWindow* window = ZBattleController::getInstance()->getBattleWnd()) {
        window->setEnableAnimaInOut(false);
        window->dismissRootLayer(Fade::Yes);
    }
});
const screens::Provider kExitsBattle(screens::exitBattleWindow, [] {
    if (ZBattleWindow* window = ZBattleController::getInstance()->getBattleWnd()) {
        window->onExit();
    }
});

/// The last step of the loading: puts the playback engine into the window.
class BatMgrLoadingAction : public LoadingAction {
public:
    BatMgrLoadingAction(BySide<BattleParty> parties, DataView reply)
        : m_parties(std::move(parties)), m_records(reply["Seq"].object()), m_battleId(reply["BattleID"].asInt()) {}

    void synAction() override {
        const auto* controller = ZBattleController::getInstance();
        if (ZBattleWindow* window = controller->getBattleWnd()) {
            // The parties are moved out, so this action can do its work only once.
            const auto manager =
                make<ZBattleManager3>(*window, std::move(m_parties), m_battleId, controller->getLevelID());
            window->setBattleMgr(manager);
            // The records must be queued before `ready()`, which looks for the start record at the
            // front of the queue.
            manager->setBattleSeq(m_records);
            manager->ready();
        }
        setDone(true);
    }

    /// The window may not have been shown yet, and so cannot free the game itself by leaving.
    void cancel() override {
        // The check keeps a late cancel from clearing the restore stack when no battle is running.
        if (ZBattleController* controller = ZBattleController::getInstance(); controller->isInBattle()) {
            controller->abandonBattle();
        }
    }

private:
    BySide<BattleParty> m_parties;
    Ref<Object> m_records;
    int m_battleId;
};

void queuePicturesAndCells(ZLoadingWindow& loading, const BattleParty& party) {
    loading.pushAction(make<ImageFileLoadingAction>(party.hero->getIcon(), true));
    for (const auto& [id, record] : party.cards) {
        if (const int type = DataView(record)["T"].asInt(); ZCard::cards.contains(type)) {
            loading.pushAction(make<ImageFileLoadingAction>(ZUserCard::getIconSmall(type), false));
            loading.pushAction(make<ImageFileLoadingAction>(ZUserCard::getIconMiddle(type), false));
        }
        // A card of unknown type gets no pictures, but its cells are still prepared.
        loading.pushAction(make<CellLoadingAction<ZCardBattleCell>>());
        loading.pushAction(make<CellLoadingAction<ZCardWaitCell>>());
    }
}

int drawBattleMusic() {
    Random::seed(Clock::nowSeconds());
    return Random::next() % 2 != 0 ? sounds::kBattleMusicA : sounds::kBattleMusicB;
}

} // namespace

ZBattleController* ZBattleController::getInstance() {
    return &immortal<ZBattleController>();
}

void ZBattleController::setBattleWnd(ZBattleWindow* window) {
    m_window = window;
}

void ZBattleController::startBattleWithDelegate(DataView reply, bool bossMusic, ZBattleDelegate* delegate) {
    // Tests and sets the flag in one step. A second start returns before it touches the delegate,
    // the music or the loading queue of the first.
    if (std::exchange(m_inBattle, true)) {
        return;
    }
    m_delegate = delegate;
    ZMessageBox::setFree(false);
    // Remembered here because `leaveBattleMode` puts this setting back at the end.
    m_wasAutoRelease = ZThreadTextureCache::getInstance()->isAutoRelease();

    BySide<BattleParty> parties = parseParties(reply["Seq"]);
    ZLoadingWindow* loading = ZLoadingWindow::getInstance();
    loading->pushAction(make<PlistLoadingAction>(ZBattleWindow::kSheet));
    loading->pushAction(make<WindowLoadingAction<ZBattleWindow>>(loading));
    for (const BattleParty& party : parties) {
        queuePicturesAndCells(*loading, party);
    }
    // Comes last, since it needs the window that an earlier action loads. The parties are moved
    // only now, after the loop above has read them.
    loading->pushAction(make<BatMgrLoadingAction>(std::move(parties), reply));
    m_musicId = bossMusic ? sounds::kBossMusic : drawBattleMusic();
    loading->start();
}

void ZBattleController::restoreWindows() {
    // Also resets the stage id, so a delegate can no longer read it from `getLevelID()` in
    // `onBattleEnded`.
    forgetBattle();
    ZRestoreCenter::getInstance()->pop();

    // Held, since the delegate may show a reward of its own, which overwrites the last result.
    const LastResult result = ZUIHelper::lastResult();
    if (ZBattleDelegate* delegate = m_delegate) {
        // The delegate is held only weakly, and its own callback may drop the last owner, so it is
        // kept alive for the length of the call.
        const auto guard = keepAlive(delegate);
        delegate->onBattleEnded(result.winner, result.reward, result.extra);
    }
    m_delegate = nullptr;
    ZMessageBox::setFree(true);
    ZSinaShareBox::onSendSinaShareCards(result.reward, result.extra);
    // Until this line `startBattleWithDelegate` does nothing, even when called from within
    // `onBattleEnded`.
    leaveBattleMode();
}

void ZBattleController::abandonBattle() {
    // The window is in the middle of leaving its parent.
    autorelease(m_window);
    // Drops the controller's own reference to the window; the autorelease above keeps it from
    // being destroyed on the spot.
    forgetBattle();
    // The whole stack goes, where `restoreWindows` pops one record: there is no screen to go back
    // to.
    ZRestoreCenter::getInstance()->clear();
    m_delegate = nullptr;
    CrossDelegate::disableIdelTimer(false);
    // Not from within the change of windows that is under way.
    ZAnimaCenter::getInstance()->runAction(act::call([] { ZMessageBox::setFree(true); }));
    leaveBattleMode();
}

void ZBattleController::forgetBattle() {
    m_window = nullptr;
    m_musicId = 0;
    m_levelId = 0;
    ZGameManager::playMusic(ZGameManager::getInstance()->getBackGroundMusicID(), true);
}

void ZBattleController::leaveBattleMode() {
    ZThreadTextureCache::getInstance()->setAutoRelease(m_wasAutoRelease);
    m_inBattle = false;
}

} // namespace game
