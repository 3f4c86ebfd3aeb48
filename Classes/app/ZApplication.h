/// The application object: launches the game, and takes it to the background and back.
#pragma once

#include "platform/core/Ref.h"
#include "platform/input/KeyDispatcher.h"

#include <cstdint>
#include <functional>

namespace zolta {

class ZGameDelegate;
class ZGameScene;

/// Hands the back and menu keys to the game delegate.
class ZKeypadDelegate : public engine::KeyDelegate {
public:
    void keyPressed(engine::Key key) override;
};

class ZApplication {
public:
    /// Gives the game's one delegate, which lives as long as the process.
    using DelegateFactory = std::function<ZGameDelegate*()>;

    /// Makes the one instance and runs the launch, once the viewport has its frame size; the game itself starts at a
    /// later frame. False, and nothing is started, when the game has no delegate.
    static bool launch(const DelegateFactory& requestGameDelegate);
    /// Null before the launch.
    static ZApplication* getInstance();

    void enterBackground();
    /// Without an earlier `enterBackground` this counts as a long absence, which asks for a new log-in.
    void enterForeground();

    ZGameDelegate* getGameManager() const { return m_gameManager; }
    ZGameScene* getGameScene() const { return m_gameScene; }
    /// Whether the game itself has started, which is a few frames after the launch when the list of downloads is large.
    bool isGameStarted() const { return m_isGameStarted; }

    /// A longer stay in the background, in seconds, needs a new log-in.
    int getReloginInterval() const { return m_reloginInterval; }
    void setReloginInterval(int seconds) { m_reloginInterval = seconds; }
    bool getRetinaScreen() const { return m_isRetinaScreen; }
    void setRetinaScreen(bool isRetina) { m_isRetinaScreen = isRetina; }

private:
    bool run(const DelegateFactory& requestGameDelegate);
    /// What needs resources: it runs at the first frame after the list of downloads has been read.
    void initGameWhenReady();
    void preLoadLoaders();

    ZGameDelegate* m_gameManager = nullptr;
    engine::Ref<ZGameScene> m_gameScene;
    bool m_isGameStarted = false;
    ZKeypadDelegate m_keypadDelegate;
    int m_reloginInterval = 180;
    bool m_isRetinaScreen = false;
    std::int64_t m_backgroundStamp = 0;
};

} // namespace zolta
