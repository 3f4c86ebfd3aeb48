/*
 * Takes the game from launch to the log-in window and back there whenever a session ends. initGame
 * puts up the splash and schedules initResource, which loads sheets, sounds and tables and then
 * shows the log-in window. restart tears the session down and opens either the log-in or the
 * update window; updateBinary and createNewAccount end in it too. It does nothing until
 * initResource has set m_isResLoaded. The remaining methods answer the platform's events, such as
 * going to the background or a change in the number of windows.
 */
#include "game/foundation/manager/ZGameManager.h"

#include "Classes/Zolta-Animation/ZtAnimRenderVisitor.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/app/ZApplication.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/net/ZNetManager.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/LoadConfig.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/manager/AdvertiseDelegate.h"
#include "game/foundation/manager/BuildSettings.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/LoginScreen.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ZDataRequest.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/resources/ZSpriteFrameCache.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZRootScene.h"
#include "platform/core/Singleton.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <atomic>

namespace game {
namespace {

constexpr int kPlatform = 110;
constexpr int kMarket = 0;
constexpr int kProtocolTimeoutSeconds = 15;
constexpr int kMaxConnectSeconds = 30;
constexpr int kHeartBeatSeconds = 300;
constexpr int kReloginSeconds = 30 * 24 * 3600;
constexpr double kFrameInterval = 1.0 / 30;
constexpr float kSplashSeconds = 3;

const hooks::Answer kRestart(hooks::restart, [] { ZGameManager::getInstance()->restart(); });
const hooks::Answer kCityMusic(hooks::cityMusic, [] { return ZGameManager::getInstance()->getBackGroundMusicID(); });
// Lets a ZDataRequest be sent without its code knowing the manager. The request's own address goes
// along with its parameters.
const hooks::Answer kSending(hooks::sendRequest, [](ZDataRequest& request) {
    return ZGameManager::getInstance()->postRequest(toInt(request.getCommondID()), request.getParam().asDictionary(),
                                                    &request, request.isIgnoreDuplicaiton(), 0, NetMode::Socket);
});

constexpr std::string_view kCommonSheets[] = {"ui/common.plist", "ui2/Alpha960.plist", "ui/ingame960.plist",
                                              "ui/ccbDefaultImages.plist"};

constexpr std::pair<int, std::string_view> kSoundFiles[] = {
    {sounds::kCityMusic, "101.mp3"},       {sounds::kBattleMusicA, "102.mp3"}, {sounds::kBattleMusicB, "103.mp3"},
    {sounds::kBossMusic, "104.mp3"},       {sounds::kButton, "301.mp3"},       {sounds::kHellTowerMusic, "106.mp3"},
    {sounds::kFirstStartMusic, "105.mp3"}, {sounds::kAwakening, "319.mp3"},    {sounds::kChristmasMusic, "107.mp3"},
    {sounds::kNewYearMusic, "108.mp3"},
};

/// Atomic, because the Java side may ask for the log-in state from a thread of its own.
std::atomic<ZGameManager*> theManager = nullptr;

} // namespace

ZGameManager* ZGameManager::getInstance() {
    return &immortal<ZGameManager>();
}

ZGameManager* ZGameManager::findInstance() {
    return theManager;
}

ZGameManager::ZGameManager() {
    using namespace build_settings;
    setPlatFormAndMarket(kPlatform, kMarket);
    setNetParameters(get(kPassportUrl), get(kDevPassportUrl), get(kApplicationId), "SocketIP", "SocketPort",
                     get(kSiteUrl), "1");
    enableSocket(true, false);
    setProtocolTimeoutInterval(kProtocolTimeoutSeconds);
    ZNetManager::getInstance()->getSettings().maxConnectTime = kMaxConnectSeconds;
    // Published last, so that a thread calling findInstance sees either null or a manager whose
    // settings are already made.
    theManager = this;
}

void ZGameManager::initGame() {
    FileUtils::getInstance().addSearchPath(FileUtils::getWritablePath() + "resource/");
    ZGameDelegate::initGame();
    m_isRetina = ZApplication::getInstance()->getRetinaScreen();
    CrossDelegate::initUserSDKInfo();
    m_state = GameState::LoggedOut;
    auto* characters = zolta_animation::ZtCharactorManager::SharedCharactorManager();
    characters->setSpriteFrameCache(ZSpriteFrameCache::create());
    // Characters are made for art of two pixels a point; on other screens their frames have half as many.
    characters->getRender()->setLocalScale(2 / director().getContentScale());

    setHeartBeatInterval(kHeartBeatSeconds);
    setReloginInterval(kReloginSeconds);
    CrossDelegate::enableNetLogEx(false);
    initLayoutLoaders();
    director().setShowingStatistics(false);
    director().setFrameInterval(kFrameInterval);
    CrossDelegate::enableMultiTouch(false);
    enableMusicBackGround(ZGameConfig::getIntValue(settings::kMusic) != 0);
    enableMusicEffect(ZGameConfig::getIntValue(settings::kSoundEffects) != 0);
    ZApplication::getInstance()->getGameScene()->setAnchor({});
    ZPlistManager::getInstance()->addPlist(ZLocalString::getLocalResName("ui/local960.plist"));

    // The splash must be on the screen before the heavy loading.
    addLoadingNode();
    director().drawNow();
    // Scheduled rather than called, so that control returns to the frame loop and the splash stays
    // up for three seconds before the loading holds up the main thread.
    scheduler().scheduleOnce(this, "initResource", kSplashSeconds, [this] { initResource(); });
}

void ZGameManager::initResource() {
    for (const std::string_view sheet : kCommonSheets) {
        ZPlistManager::getInstance()->addPlist(sheet);
    }
    for (const auto& [id, file] : kSoundFiles) {
        addMusic(file, id);
    }
    // The track has to be chosen before playMusic below starts it.
    if (screens::isChristmasDay()) {
        m_backgroundMusicId = sounds::kChristmasMusic;
    }
    startBackThread();
    loadConfig();
    playMusic(m_backgroundMusicId, true);

    showLoginWindow(true);
    // Draws the log-in window at once, so that it doesn't wait for the services started below.
    director().drawNow();

    ZAnalysisManager::startSession();
    AdvertiseDelegate::StartOU();
    AdvertiseDelegate::StartTalkData();
    AdvertiseDelegate::StartInmobi();
    // Set last, because restart takes it as the sign that windows can be built.
    m_isResLoaded = true;
}

void ZGameManager::enableMusicBackGround(bool isOn) {
    ZUIHelper::enableMusicBackGround(isOn);
}

void ZGameManager::enableMusicEffect(bool isOn) {
    ZUIHelper::enableMusicEffect(isOn);
}

void ZGameManager::startBackThread() {
    screens::prepareBattles();
    ZThreadTextureCache::getInstance()->start();
}

void ZGameManager::showLoginWindow(bool isAutomatic) {
    const Ref<ZWindow> window = screens::createLoginWindow();
    // Stored before the next step, since getLoginScreen looks the window up in this member.
    m_loginWindow = window.get();
    if (LoginScreen* screen = getLoginScreen(); screen && isAutomatic) {
        screen->setAutoLogin(true);
    }
    // The splash goes even if no window could be made, and only after the window has been built.
    removeLoadingNode();
    if (window) {
        window->presentRootLayer(Fade::No);
    }
}

LoginScreen* ZGameManager::getLoginScreen() const {
    // Gives null both when there is no window and when the window is not a LoginScreen, so callers
    // must check the result.
    return dynamic_cast<LoginScreen*>(m_loginWindow.get());
}

void ZGameManager::onUpdateFinished() {
    // The caches are emptied first, so that the tables and the new window don't start from what
    // was held before the update.
    director().purgeCaches();
    loadConfig();
    showLoginWindow(false);
}

void ZGameManager::restart(bool toUpdate) {
    if (!m_isResLoaded) {
        // There is no session yet, nor anything to build a window from; the splash ends in the log-in window anyway.
        return;
    }
    // The log-in state is cleared before the windows go. Otherwise a window count falling to 0
    // during the teardown would make onRootLayerCountChanged show the tool bar again.
    setHasLogin(false);
    CrossDelegate::SNSEnterGame(false);
    m_state = GameState::LoggedOut;

    stopLogicTimer();
    CrossDelegate::StopNews();
    CrossDelegate::StopChat();
    CrossDelegate::SetChatEnabled(false);
    CrossDelegate::ClearChat();
    ZNetManager::getInstance()->closeSocket();
    CrossDelegate::StopIAP();

    // Loadings are called off while the windows and the player still exist, because a cancelled
    // step may have to undo its work on them. The player goes last, after the windows and nodes
    // that may show its data.
    ZLoadingWindow::cancelAll();
    ZRootScene::current()->dissmisAllWinodw(false);
    getGameShowLayer()->removeAllChildren();
    ZPlayer::pureCurPlayer();

    if (!toUpdate) {
        // Log-in is not automatic here, unlike at launch; otherwise a player who has just left a
        // session could be taken straight back into one. When updating, this window is left to
        // onUpdateFinished.
        showLoginWindow(false);
    } else if (const Ref<ZWindow> window = screens::createUpdateWindow()) {
        window->presentRootLayer(Fade::No);
    }
}

void ZGameManager::updateBinary() {
    // An address in m_storeAddress takes precedence; the build setting serves only while that is
    // empty.
    visitWeb(m_storeAddress.empty() ? build_settings::get(build_settings::kStoreUrl) : m_storeAddress);
    restart();
}

void ZGameManager::createNewAccount() {
    resetAccount();
    requestServerList(false);
    restart();
}

void ZGameManager::exitGame() {
    CrossDelegate::SNSOnExit();
}

void ZGameManager::onBackPressed() {
    exitGame();
}

void ZGameManager::enterBackground() {
    CrossDelegate::StopChat();
    CrossDelegate::StopNews();
    ZRootScene::setEnterBackgroud(true);
    // Pausing comes last here and resuming first in enterForeground, so that the root scene's flag
    // changes while the director is running.
    director().pause();
}

void ZGameManager::enterForeground() {
    director().resume();
    ZRootScene::setEnterBackgroud(false);
    CrossDelegate::didBecomeActive();
}

void ZGameManager::onRootLayerCountChanged(int count) {
    // With one window or more the tool bar is hidden. At 0 it returns only if the player is logged
    // in; without a log-in it is left as it was.
    m_hasNoWindow = count <= 0;
    if (!m_hasNoWindow) {
        CrossDelegate::HideChatMiniView();
        CrossDelegate::SNSShowToolBar(false);
    } else if (HasLogin()) {
        CrossDelegate::ShowChatMiniView();
        CrossDelegate::SNSShowToolBar(true);
    }
}

bool ZGameManager::onHandleOpenUrl(std::string_view address) {
    CrossDelegate::onHandleUrl(address);
    // Every address is reported as handled, whatever it holds.
    return true;
}

} // namespace game
