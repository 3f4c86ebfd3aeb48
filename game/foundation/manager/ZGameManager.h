/// The game as the framework sees it: start-up, log-in, restart, and the replies and commands that no screen asked for.
#pragma once

#include "Classes/app/ZGameDelegate.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/manager/Sounds.h"
#include "game/foundation/net/Action.h"
#include "platform/core/DataView.h"

#include <string>
#include <string_view>

namespace game {

class LoginScreen;
class ZWindow;
struct ReplyStatus;

/// Posted with the server's message as the object when the player meets a ghost.
inline constexpr std::string_view kGhostMet = "GhostMeet";
/// Posted, without an object, when the server has sent the day's check-in table.
inline constexpr std::string_view kUserLoggedIn = "userlogin";
/// Posted, without an object, when a record of a messenger friend has changed.
inline constexpr std::string_view kLineFriendsChanged = "lineupdatefriends";

enum class GameState {
    LoggedOut = 0,
    /// The city is built and the player's data is awaited.
    Starting = 2,
    Running = 3,
};

class ZGameManager : public ZGameDelegate {
public:
    static ZGameManager* getInstance();
    /// Null before the first `getInstance`.
    static ZGameManager* findInstance();
    ZGameManager();

    GameState getState() const { return m_state; }
    /// Whether the last reply that the manager handled itself had failed.
    bool isNotifyError() const { return m_isNotifyError; }
    bool isResLoaded() const { return m_isResLoaded; }
    bool isRetina() const { return m_isRetina; }
    bool isPad() const { return false; }
    /// The music of the city, which changes on festival days.
    int getBackGroundMusicID() const { return m_backgroundMusicId; }
    void setBackGroundMusicID(int id) { m_backgroundMusicId = id; }

    // The screen (ZGameManagerScreen.cpp).

    void initDirector() override;
    /// The design area without its margins.
    static Size getDesignSize();
    static Size getRootNodeSize() { return getDesignSize(); }
    /// The margins around it: in points if there are side frames (else 0), and in pixels.
    static Point getRootStartPos();
    static Point getOSViewStartPosition();
    static Point scalePoint(Point point) { return point + getRootStartPos(); }
    /// The layers of the current root scene: the one that holds the city, and the window stack. They hide the
    /// framework scene's, which `ZGameDelegate` gives.
    static ZWindow* getGameShowLayer();
    static ZWindow* getUILayer();
    /// The splash screen.
    void addLoadingNode();
    void removeLoadingNode();

    // Start-up and life cycle (ZGameManager.cpp).

    void preloadLoaders() override {}
    void initGame() override;
    static void initLayoutLoaders();
    static void startBackThread();
    /// These set the volume, and store nothing.
    static void enableMusicBackGround(bool isOn);
    static void enableMusicEffect(bool isOn);
    /// The update window has finished: loads the tables again and shows the log-in window.
    void onUpdateFinished();

    /// Ends the session and goes back to the log-in window, or to the update window.
    void restart(bool toUpdate = false);
    /// Opens the store's page of the application, and restarts.
    void updateBinary();
    /// Forgets the account, and restarts.
    void createNewAccount();
    void exitGame();

    void enterBackground() override;
    void enterForeground() override;
    void onBackPressed() override;
    /// The city reports here too: 0 when it is entered, 1 when it is exited.
    void onRootLayerCountChanged(int count) override;
    bool onHandleOpenUrl(std::string_view address);
    void onMessageBox(std::string_view /*title*/, std::string_view /*message*/) override {}

    // Log-in (ZGameManagerLogin.cpp).

    /// The Java side has begun a social log-in.
    void onStartSNSLogin();
    void onNeedAccount() override {}
    void onReceiveLastUserState(int state) override;
    void onLoginError(int code, Dictionary* reply) override;
    void startGame() override;
    void GetUserInfo();
    void onNeedUpdateData() override { GetUserInfo(); }
    void onNeedReLogin() override { restart(); }
    void onNetworkFailed() override;
    void onForceCloseByServer() override;
    bool isCanShowNews() const;

    // Replies and status polls (ZGameManagerReplies.cpp).

    bool postRequest(int action, const Dictionary* params, ZObject* target, bool ignoreDuplicates, int packageLevel,
                     NetMode mode) override;
    void onDataReceived(int action, Dictionary* reply) override;
    void preProcessNetResult(int /*action*/, Dictionary* /*result*/) override {}
    void receiveDataTimeout(int /*action*/) override {}
    void onNeedHeartBeat() override { post(ActionId::HeartBeat); }
    static void ParseUserInfo(DataView reply);

    // Commands of the Java side (ZGameManagerCommands.cpp).

    void onCommand(int code, std::string_view text) override;

private:
    void initResource();
    void showLoginWindow(bool isAutomatic);
    LoginScreen* getLoginScreen() const;
    void endLoginProcess();
    void showServerChoice();
    void restartAfterMessage(std::string_view textKey);

    void onPlayerRefused(const ReplyStatus& status, DataView reply);
    void onPlayerReceived(DataView reply);
    void playFestivalMusic();

    /// A request without parameters whose reply comes back to the manager.
    void post(ActionCode action);
    void startLogicTimer();
    void stopLogicTimer();
    void onLogicTimer();

    GameState m_state = GameState::LoggedOut;
    bool m_isNotifyError = false;
    bool m_isResLoaded = false;
    bool m_isRetina = false;
    bool m_hasNoWindow = false;
    int m_backgroundMusicId = sounds::kCityMusic;
    int m_logicTicks = 0;
    /// From the server; empty until it has named one.
    std::string m_storeAddress;
    Weak<ZWindow> m_loginWindow;
    Ref<Node> m_splash;
};

} // namespace game
