/// The link to the game server, through the Java side: log-in state, requests, replies, heartbeat and poll.
#pragma once

#include "Classes/app/ZObject.h"
#include "Classes/clock/ZLock.h"
#include "Classes/clock/ZTimer.h"
#include "Classes/net/JavaBridge.h"
#include "platform/core/Dictionary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolta {

class ZGameDelegate;

/// Which request to the Java side is waiting for its notice. While one is, further ones are ignored.
enum class LoginStatus { Idle, Login, LoginWithAccount, FakeLogin, FakeLoginWithAccount, Register };

enum class ConnectionPhase { Idle, StartedOverHttp, LoggedInOverSocket };

/// What the Java side reports about a log-in (docs/java-contract.md).
enum class LoginNotice {
    NewAccount = -1,
    NeedAccount = -2,
    Busy = -3,
    Failed = -4,
    SocketLoggedIn = -5,
    Succeeded = -6,
    SocketFailed = -7,
    GameCenterFailed = -8,
    SocketNeedsRelogin = -9,
    GameCenterNeedsRelogin = -10,
    GameCenterBroken = -11,
    LastUserState = -12,
    NeedRelogin = -14,
};

/// Starts the Java side. Only the first call counts. `siteURL` is where `visitWeb` goes without an address.
void setNetParameters(std::string_view passportURL, std::string_view devPassportURL, std::string_view bundleID,
                      std::string_view socketIPKey, std::string_view socketPortKey, std::string_view siteURL,
                      std::string_view extra);

/// Main thread only, except for `asyncProcessReceivedData`.
class ZNetManager : public ZObject, public ZTimerDelegate, public ZTickDelegate {
public:
    static constexpr int kPollAction = 202;

    static ZNetManager* getInstance();

    /// Has no effect: the Java side knows its platform and market.
    static void setPlatFormAndMarket(int /*platform*/, int /*market*/) {}
    static void disableServerList();

    void login();
    void loginWithAccount(std::string_view user, std::string_view password);
    void fakeLogin();
    void fakeLoginWithAccount(std::string_view user, std::string_view password);
    void requestRegisterWithParam0(int serverID, int second = -1);
    void requestRegisterWithInviteCode(std::string_view code);
    void requestRegisterWithInviteCodeAndSid(std::string_view code, int serverID);
    bool waitingForLogin() const { return false; }

    /// The Java side's reports. A pending log-in ends with NeedAccount, Failed, SocketLoggedIn or Succeeded.
    void onLoginNotice(LoginNotice notice, std::string_view text);
    void onStartGame();

    void closeSocket();
    /// False, without asking Java, while a log-in is pending.
    bool connectWithSocket();
    void resetAccount();
    void changeUsername(std::string_view name, std::string_view newAuthKey);
    void visitWeb(std::optional<std::string_view> address = std::nullopt);
    void sendMessage(int code, const engine::Dictionary* message);
    /// Null when the list is disabled or Java has none.
    engine::Dictionary* requestServerList(bool flag);
    engine::Dictionary* getSystemInfo();

    /// Always true: a failure comes back as a reply. `params` and `target` may be null.
    /// The target is not retained; the caller keeps it alive until its reply has come.
    bool postRequest(int action, const engine::Dictionary* params, ZObject* target, bool ignoreDuplicates,
                     int packageLevel, NetMode mode);
    /// Sends `request` as it stands; true when Java took it.
    bool postRequestEx(int action, const engine::Dictionary* request, ZObject* target, bool ignoreDuplicates,
                       int packageLevel, NetMode mode, int actionKey);
    std::optional<std::string> createJsonWithAction(int action);

    /// The delegate, which is retained, gets the action's replies that have no target. The latest one wins.
    void registerProtocolDelegate(int action, ZObject* delegate);
    void unregisterProtocolDelegate(int action, ZObject* delegate);

    /// Queues a reply for the next frame. Any thread.
    void asyncProcessReceivedData(ZObject* target, int command, std::string_view text);
    /// Takes the replies without a target, and those of the poll.
    void onDataReceived(int command, engine::Dictionary* reply) override;

    void startHeartBeat();
    void resetHeartBeat() { m_heartBeatCountdown = m_heartBeatInterval; }
    void onTick(int count) override;
    void onTimeOut(int gid, int count) override;

    LoginStatus getLoginStatus() const { return m_loginStatus; }
    void setLoginStatus(LoginStatus status) { m_loginStatus = status; }
    ConnectionPhase getConnectionPhase() const { return m_phase; }
    bool getIsRegistered() const { return m_isRegistered; }
    void setIsRegistered(bool isRegistered) { m_isRegistered = isRegistered; }
    bool getIsFakeRegistered() const { return m_isFakeRegistered; }
    void setIsFakeRegistered(bool isRegistered) { m_isFakeRegistered = isRegistered; }
    bool getUseSocket() const { return m_useSocket; }
    void setUseSocket(bool useSocket) { m_useSocket = useSocket; }
    /// In ticks of one second.
    int getHeartBeatInterval() const { return m_heartBeatInterval; }
    void setHeartBeatInterval(int ticks) { m_heartBeatInterval = ticks; }

    /// The account's texts are empty until the Java side has supplied them.
    const std::string& getUID() const { return m_uid; }
    const std::string& getHash() const { return m_hash; }
    const std::string& getUsername() const { return m_username; }
    const std::string& getDeviceID() const { return m_deviceID; }
    /// A secret: never log it.
    const std::string& getAuthKey() const { return m_authKey; }
    /// The server's versions, from the last reply to the poll.
    int getVersion() const { return m_version; }
    int getBVersion() const { return m_bVersion; }

    /// What the game may record about its connection. The framework acts on none of it.
    struct Settings {
        bool needWait = false;
        bool needRequestIP = false;
        bool enableHttpReplaceSocket = false;
        int protocolTimeoutInterval = 0;
        int maxConnectTime = 0;
        std::string socketIP;
        int socketPort = 0;
        engine::Ref<ZTimer> timer;
    };
    Settings& getSettings() { return m_settings; }

private:
    struct ZNetData {
        engine::Ref<ZObject> target;
        int command;
        std::string text;
    };

    struct ZProtocolDelegate {
        int action;
        engine::Ref<ZObject> delegate;

        bool operator==(const ZProtocolDelegate&) const = default;
    };

    static ZGameDelegate& getGameDelegate();

    /// Sets the status and gives true, unless a request is pending.
    bool beginLogin(LoginStatus status);
    void onLoginFailed(std::string_view text);
    void onSocketLoggedIn(std::string_view text);
    void updateUserInfo();

    engine::Ref<engine::Dictionary> wrapForSocket(int action, engine::Dictionary& request);
    engine::Object* processReceivedData(int, engine::Object*);
    void dispatch(const ZNetData& data);

    LoginStatus m_loginStatus = LoginStatus::Idle;
    ConnectionPhase m_phase = ConnectionPhase::Idle;
    bool m_isRegistered = false;
    bool m_isFakeRegistered = false;
    bool m_useSocket = true;
    bool m_isServerListDisabled = false;
    Settings m_settings;

    std::string m_uid;
    std::string m_hash;
    std::string m_username;
    std::string m_deviceID;
    std::string m_authKey;

    ZLock m_lock;
    std::vector<ZNetData> m_receivedData; ///< Guarded by m_lock.
    std::vector<ZProtocolDelegate> m_protocolDelegates;

    int m_heartBeatInterval = 30;
    int m_heartBeatCountdown = 0;
    int m_pollCountdown = 0;
    int m_version = 0;
    int m_bVersion = 0;
};

} // namespace zolta
