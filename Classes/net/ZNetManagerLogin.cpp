/*
 * Starts log-in and registration requests on the Java side and acts on the notices that come back.
 * One status field lets a single request run at a time: beginLogin claims it, and the notices that
 * end a request, closeSocket or an HTTP start set it back to Idle. A socket log-in reads that
 * status to tell a fresh start from a reconnection. Both ways into the game refresh the account's
 * texts through updateUserInfo.
 */
#include "Classes/net/ZNetManager.h"

#include "Classes/app/ZApplication.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/clock/ZInvocation.h"
#include "Classes/clock/ZTimerManager.h"
#include "Classes/data/Json.h"
#include "Classes/layers/ZGameScene.h"
#include "platform/core/DataView.h"
#include "platform/core/Log.h"
#include "platform/core/String.h"

namespace zolta {
namespace {

using engine::DataView;
using engine::log;

ZGameScene& gameScene() {
    return *ZApplication::getInstance()->getGameScene();
}

std::string_view orNull(std::string_view text) {
    return text.empty() ? "null" : text;
}

} // namespace

// Claims the single request slot. If login is called while a Register is pending, it gets false
// and skips both the Java call and the phase change, so the pending request keeps its status.
bool ZNetManager::beginLogin(LoginStatus status) {
    if (m_loginStatus != LoginStatus::Idle) {
        return false;
    }
    m_loginStatus = status;
    return true;
}

void ZNetManager::login() {
    if (beginLogin(LoginStatus::Login)) {
        jniLogin();
        m_phase = ConnectionPhase::Idle;
    }
}

void ZNetManager::loginWithAccount(std::string_view user, std::string_view password) {
    if (beginLogin(LoginStatus::LoginWithAccount)) {
        jniLoginWithAccount(user, password);
        m_phase = ConnectionPhase::Idle;
    }
}

void ZNetManager::fakeLogin() {
    if (beginLogin(LoginStatus::FakeLogin)) {
        jniFakeLogin();
        m_phase = ConnectionPhase::Idle;
    }
}

void ZNetManager::fakeLoginWithAccount(std::string_view user, std::string_view password) {
    if (beginLogin(LoginStatus::FakeLoginWithAccount)) {
        jniFakeLoginWithAccount(user, password);
        m_phase = ConnectionPhase::Idle;
    }
}

void ZNetManager::requestRegisterWithParam0(int serverID, int second) {
    if (beginLogin(LoginStatus::Register)) {
        jniRequestRegisterWithParam0(serverID, second);
        m_phase = ConnectionPhase::Idle;
    }
}

void ZNetManager::requestRegisterWithInviteCode(std::string_view code) {
    if (beginLogin(LoginStatus::Register)) {
        jniRequestRegisterWithInviteCode(code);
    }
}

void ZNetManager::requestRegisterWithInviteCodeAndSid(std::string_view code, int serverID) {
    if (beginLogin(LoginStatus::Register)) {
        jniRequestRegisterWithInviteUIDAndSid(code, serverID);
    }
}

// Frees the slot even while a request is pending. A socket log-in reported after this finds Idle
// and counts as a reconnection.
void ZNetManager::closeSocket() {
    m_loginStatus = LoginStatus::Idle;
    jniCloseSocket();
}

bool ZNetManager::connectWithSocket() {
    return m_loginStatus == LoginStatus::Idle && jniConnectWithSocket();
}

void ZNetManager::resetAccount() {
    jniResetAccount();
    m_isRegistered = false;
    m_isFakeRegistered = false;
}

// The arguments are not stored here: the texts are read back from the Java side, so the refresh
// has to come second.
void ZNetManager::changeUsername(std::string_view name, std::string_view newAuthKey) {
    jniChangeUsername(name, newAuthKey);
    updateUserInfo();
}

void ZNetManager::onLoginNotice(LoginNotice notice, std::string_view text) {
    switch (notice) {
    // NewAccount and Busy leave the status alone, so a pending request goes on refusing others
    // until a notice that ends it arrives.
    case LoginNotice::NewAccount:
        log("login: with new account.");
        break;
    case LoginNotice::NeedAccount:
        log("login: need one account.");
        // Idle is set before the delegate is called, so that onNeedAccount can start another
        // log-in from inside the call.
        m_loginStatus = LoginStatus::Idle;
        getGameDelegate().onNeedAccount();
        break;
    case LoginNotice::Busy:
        gameScene().startAIV(false);
        break;
    case LoginNotice::Failed:
        onLoginFailed(text);
        break;
    case LoginNotice::SocketLoggedIn:
        onSocketLoggedIn(text);
        break;
    case LoginNotice::Succeeded:
        log("login: success.");
        m_loginStatus = LoginStatus::Idle;
        break;
    case LoginNotice::SocketFailed:
        log("LOGIN_TO_SOCKET_FAILED");
        break;
    case LoginNotice::GameCenterFailed:
        log("LOGIN_TO_GAMECENTER_FAILED");
        break;
    case LoginNotice::SocketNeedsRelogin:
        log("LOGIN_TO_SOCKET_NEED_RELOGIN");
        getGameDelegate().onForceCloseByServer();
        break;
    case LoginNotice::GameCenterNeedsRelogin:
        log("LOGIN_TO_GAMECENTER_NEED_RELOGIN");
        break;
    case LoginNotice::GameCenterBroken:
        log("LOGIN_TO_GAMECENTER_BROKEN");
        break;
    case LoginNotice::LastUserState:
        log("SNS_LOGIN_RESULT: {}", text);
        getGameDelegate().onReceiveLastUserState(DataView(dictionaryFromJSON(text))["STATE"].asInt());
        break;
    case LoginNotice::NeedRelogin:
        getGameDelegate().onNeedReLogin();
        break;
    }
}

void ZNetManager::onLoginFailed(std::string_view text) {
    log("login: failed.");
    m_loginStatus = LoginStatus::Idle;
    const int code = DataView(dictionaryFromJSON(text))["ACTION_COM"].asInt();
    // The reply gets its own copy of the text, so the invocation does not depend on the buffer
    // behind the view.
    const auto reply = engine::make<engine::String>(std::string(text));
    ZTimerManager::getInstance()->asyncProcess(
        ZInvocation::create(&getGameDelegate(), &ZGameDelegate::asyncLoginError, code, reply, 0), true);
}

void ZNetManager::onSocketLoggedIn(std::string_view text) {
    log("login: with socket.");
    const DataView session = dictionaryFromJSON(text);
    // An empty UID or Hash keeps the earlier value. Both are stored before the scene or the
    // delegate is called, so those calls already see the new session.
    if (!session["UID"].asString().empty()) {
        m_uid = session["UID"].asString();
    }
    if (!session["Hash"].asString().empty()) {
        m_hash = session["Hash"].asString();
    }
    // The status must be read before the reset below. After login it is still Login, so the game
    // starts; connectWithSocket goes ahead only from Idle, so its log-in finds Idle and the
    // delegate is told to update its data instead.
    if (m_loginStatus != LoginStatus::Idle) {
        gameScene().startGame();
    } else {
        getGameDelegate().onNeedUpdateData();
    }
    m_loginStatus = LoginStatus::Idle;
    m_phase = ConnectionPhase::LoggedInOverSocket;
    updateUserInfo();
    ZTimerManager::getInstance()->resumeAllTimers();
}

void ZNetManager::onStartGame() {
    log("startGameToNative: .......");
    if (m_useSocket) {
        return;
    }
    m_loginStatus = LoginStatus::Idle;
    m_phase = ConnectionPhase::StartedOverHttp;
    log("startGameToNative: ...startGame....");
    updateUserInfo();
    gameScene().startGame();
}

// The registered flag is set before Java is asked, so it turns true even when no user info can be
// read; the three texts then keep their old values.
void ZNetManager::updateUserInfo() {
    m_isRegistered = true;
    log("updateUserInfo");
    if (const DataView info = dictionaryFromJSON(jniGetUserInfo().value_or(""))) {
        m_username = info["username"].asString();
        m_deviceID = info["deviceid"].asString();
        m_authKey = info["authkey"].asString();
    }
    log("Username: {} ", orNull(m_username));
    log("DeviceID: {} ", orNull(m_deviceID));
    // Only the absence of the key is logged, since its value must not reach the log.
    if (m_authKey.empty()) {
        log("Authkey: null ");
    }
}

} // namespace zolta
