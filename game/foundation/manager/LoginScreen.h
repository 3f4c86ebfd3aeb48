/// What the game manager needs of the log-in window.
#pragma once

namespace game {

class LoginScreen {
public:
    virtual void setAutoLogin(bool isAutomatic) = 0;
    /// Shows that a log-in is under way, until `endProcess` or, if asked, for a limited time.
    virtual void startProcess(bool withTimeout) = 0;
    virtual void endProcess() = 0;
    virtual void showChooseServer() = 0;

protected:
    ~LoginScreen() = default;
};

} // namespace game
