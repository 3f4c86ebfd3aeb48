#include "Classes/app/ZApplication.h"

#include "Classes/app/LocaleStrings.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/clock/ZTimerManager.h"
#include "Classes/data/SystemHelpers.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/net/ZNetManager.h"
#include "Classes/resources/ZFileUtils.h"
#include "Classes/resources/ZSourceCache.h"
#include "Classes/update/UpdateManager.h"
#include "Classes/widgets/FrameworkLoaders.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/files/UserDefaults.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace zolta {
namespace {

constexpr double kFrameInterval = 1.0 / 60;

ZApplication* launchedApplication = nullptr;

} // namespace

void ZKeypadDelegate::keyPressed(engine::Key key) {
    // Until the game has started there is nothing that a key could go back from.
    if (!ZApplication::getInstance()->isGameStarted()) {
        return;
    }
    ZGameDelegate* game = ZApplication::getInstance()->getGameManager();
    if (key == engine::Key::Back) {
        game->onBackPressed();
    } else {
        game->onMenuPressed();
    }
}

bool ZApplication::launch(const DelegateFactory& requestGameDelegate) {
    setRandomSeed(engine::Clock::nowSeconds());
    launchedApplication = &engine::immortal<ZApplication>();
    return launchedApplication->run(requestGameDelegate);
}

ZApplication* ZApplication::getInstance() {
    return launchedApplication;
}

bool ZApplication::run(const DelegateFactory& requestGameDelegate) {
    m_isGameStarted = false;
    ZFileUtils::initUserFileUtils();
    // A resource name resolves only once the list of downloads has been read, which begins here, on a thread.
    UpdateManager::sharedInstance();
    engine::FileUtils::getInstance().setPopupNotify(false);
    engine::Director& director = engine::director();
    director.setViewport(&engine::viewport());

    m_gameManager = requestGameDelegate();
    if (!ENGINE_CHECK(m_gameManager, "Game Delegate should not be NULL...")) {
        launchedApplication = nullptr;
        return false;
    }
    m_gameManager->initDirector();
    director.setShowingStatistics(true);
    director.setFrameInterval(kFrameInterval);

    // Both must be made on this thread, which the frame clock takes for the main one.
    ZSourceCache::getInstance();
    ZTimerManager::getInstance();

    engine::keys().addDelegate(&m_keypadDelegate);
    engine::log("support keypad dispatcher...");
    if (!m_gameScene) {
        m_gameScene = engine::make<ZGameScene>();
    }
    director.pushScene(m_gameScene);
    engine::scheduler().post([this] { initGameWhenReady(); });
    return true;
}

/// Asks again at each frame, so that frames go on while a large list of downloads is read.
void ZApplication::initGameWhenReady() {
    if (!UpdateManager::sharedInstance()->isListRead()) {
        engine::scheduler().post([this] { initGameWhenReady(); });
        return;
    }
    updateLocaleStrings();
    preLoadLoaders();
    m_isGameStarted = true;
    m_gameManager->initGame();
}

void ZApplication::preLoadLoaders() {
    registerFrameworkLoaders();
    m_gameManager->preloadLoaders();
}

void ZApplication::enterBackground() {
    ZTimerManager::getInstance()->pauseAllTimers();
    m_gameManager->enterBackground();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
    engine::AudioEngine::getInstance().pauseAllEffects();
    ZNetManager::getInstance()->closeSocket();
    // The process may end while it waits in the background.
    engine::UserDefaults::flushInstance();
    m_backgroundStamp = engine::Clock::nowSeconds();
}

void ZApplication::enterForeground() {
    if (engine::Clock::nowSeconds() - m_backgroundStamp > m_reloginInterval) {
        m_gameManager->onNeedReLogin();
    } else if (m_gameManager->HasLogin()) {
        ZNetManager::getInstance()->connectWithSocket();
    }
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
    engine::AudioEngine::getInstance().resumeAllEffects();
    m_gameManager->updateScissors();
    m_gameManager->enterForeground();
    ZTimerManager::getInstance()->resumeAllTimers();
}

} // namespace zolta
