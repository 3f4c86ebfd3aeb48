/// The title screen, and the steps that lead from its button to a log-in or a registration.
#pragma once

#include "game/account/login/ZChooseServer.h"
#include "game/foundation/manager/LoginScreen.h"

#include <optional>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

/// The game manager hears the outcome, and calls back through `LoginScreen`.
class ZLoginMainWindow : public ZWindow, public LoginScreen, public ZChooseServerDelegate {
public:
    ZLoginMainWindow();
    void init() override;

    void setAutoLogin(bool isAutomatic) override { m_autoLogin = isAutomatic; }
    void startProcess(bool withTimeout) override;
    void endProcess() override;
    void showChooseServer() override;
    void chooseSidAndInviteCode(int sid, std::string_view code) override;

    void onPresented() override;
    void onEnterForeground() override;

private:
    struct ServerChoice {
        int sid = 0;
        std::string inviteCode;
    };

    /// Binds a callback that does nothing while a log-in is under way.
    void onIdleTap(std::string_view name, std::function<void()> handler);
    void onLineLoginOK();
    void onGuestLoginOK();
    void onStartLogin();
    void startRegister();

    Button* m_pBtnWeb = nullptr;
    Button* m_pBtnFaceBook = nullptr;
    Button* m_pLine = nullptr;
    Button* m_pGuess = nullptr;
    Button* m_pBtnAccount = nullptr;
    Button* m_pBtnLocalLogin = nullptr;
    Button* m_pBtnLocalStart = nullptr;
    Button* m_pBtnReset = nullptr;
    ZRichLabelTTF* m_pEnter = nullptr;
    ZRichLabelTTF* m_pVersion = nullptr;
    Sprite* m_pLogo = nullptr;
    Sprite* m_pBackgrd = nullptr;

    std::optional<ServerChoice> m_choice;
    /// Owns the timeout, which unlike the window's own timers runs on under the server choice.
    Trackable m_timeout;
    bool m_autoLogin = false;
    bool m_processing = false;
};

} // namespace game
