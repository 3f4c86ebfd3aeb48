/*
 * Runs the title screen and turns a tap or an automatic start into a log-in or a registration.
 * onLineLoginOK and onGuestLoginOK enter the waiting state and call the platform's sign-in; if
 * that returns false, they go on to onStartLogin themselves. A registered player is logged in
 * there, and anyone else goes to startRegister, which opens the server choice if there is a list.
 * The pick returns through chooseSidAndInviteCode, is kept in m_choice, and is sent by a second
 * run of startRegister.
 */
#include "game/account/login/ZLoginMainWindow.h"

#include "Classes/net/ZNetManager.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/account/login/ZLineAccountUsedAgree.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/foundation/Openers.h"
#include "game/foundation/manager/BuildSettings.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/Build.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/scene/Scheduler.h"

namespace game {
namespace {

const Registered<ZLoginMainWindow> kRegistered;

const screens::Provider kCreatesLoginWindow(screens::createLoginWindow,
                                            []() -> Ref<ZWindow> { return build<ZLoginMainWindow>(); });

constexpr std::string_view kVersion = "1.4";
constexpr float kCentreX = 240;
constexpr float kTimeoutSeconds = 20;
/// Lets the server choice fade out first.
constexpr float kRegisterDelay = 0.3F;
/// Only the hidden developer's buttons would ask for the framework's fake log-in.
constexpr bool kFakeMode = false;

} // namespace

ZLoginMainWindow::ZLoginMainWindow() {
    bind("m_pBtnWeb", m_pBtnWeb);
    bind("m_pBtnFaceBook", m_pBtnFaceBook);
    bind("m_pLine", m_pLine);
    bind("m_pGuess", m_pGuess);
    bind("m_pBtnAccount", m_pBtnAccount);
    bind("m_pBtnLocalLogin", m_pBtnLocalLogin);
    bind("m_pBtnLocalStart", m_pBtnLocalStart);
    bind("m_pBtnReset", m_pBtnReset);
    bind("m_pEnter", m_pEnter);
    bind("m_pVersion", m_pVersion);
    bind("m_pLogo", m_pLogo);
    bind("m_pBackgrd", m_pBackgrd);
    onIdleTap("onBtnWeb", [] { CrossDelegate::VisitWeb(build_settings::get(build_settings::kSiteUrl)); });
    onIdleTap("onBtnFaceBook", CrossDelegate::VisitApp);
    // The log-in is wrapped in an action, so that the terms dialog can hold it until the player
    // agrees.
    onIdleTap("onLineLogin", [this] { ZLineAccountUsedAgree::show(act::call(this, [this] { onLineLoginOK(); })); });
    for (const char* neverShown :
         {"onGuessLogin", "onBtnAccount", "onResetAccountClick", "onFakeAccountClick", "onFakeStartClick"}) {
        on(neverShown, [] {});
    }
    load("LoginMainWindowTL.ccbi", {"ui/start960.plist"});
}

// The sound plays on every tap, while the handler runs only if m_processing is false at that
// moment.
void ZLoginMainWindow::onIdleTap(std::string_view name, std::function<void()> handler) {
    on(name, [this, handler = std::move(handler)] {
        playButtonSound();
        if (!m_processing) {
            handler();
        }
    });
}

void ZLoginMainWindow::init() {
    ZWindow::init();
    for (Button* button : {m_pBtnWeb, m_pBtnFaceBook}) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    for (Button* button : {m_pBtnReset, m_pBtnLocalStart, m_pBtnLocalLogin}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    m_pBtnAccount->setVisible(false);
    m_pLine->setPositionX(kCentreX);
    m_pGuess->setPositionX(kCentreX);
    m_pGuess->setVisible(false);

    m_pEnter->setStroke(colors::kBlack, 2, 255);
    m_pEnter->setVisible(false);
    m_pEnter->runAction(act::forever(act::sequence(act::fadeOut(0.5F), act::fadeIn(0.5F), act::delay(0.8F))));
    m_pVersion->setStroke(colors::kBlack, 1, 255);
    m_pVersion->setString(kVersion);

    ZUIHelper::setButtonImg("ksjm_button.png", m_pBtnAccount);
    ZUIHelper::setButtonImg("ksjm_button.png", m_pBtnWeb);
    showFrame(*m_pLogo, "ksjm_logo.png");
    showFrame(*m_pBackgrd, "ksjm_update.png");

    // The Java side then has the list at hand when it is needed.
    ZGameManager::requestServerList(false);
}

// setAutoLogin has to be called before the window is presented to have an effect here. A messenger
// log-in takes precedence over a guest one, and with neither the screen waits for a tap.
void ZLoginMainWindow::onPresented() {
    if (!m_autoLogin) {
        return;
    }
    if (ZLineFriendManager::hasLineUserLogin()) {
        onLineLoginOK();
    } else if (ZLineFriendManager::hasGuestUserLogin()) {
        onGuestLoginOK();
    }
}

void ZLoginMainWindow::onEnterForeground() {
    ZWindow::onEnterForeground();
    ZGameManager::requestServerList(kFakeMode);
}

// May be called again while already waiting. onLineLoginOK starts with the timeout, for example,
// and onStartLogin then calls this without it.
void ZLoginMainWindow::startProcess(bool withTimeout) {
    m_processing = true;
    m_pEnter->setVisible(false);
    startAIV();
    m_pLine->setVisible(false);
    m_pGuess->setVisible(false);
    stopAllActions();
    // Dropped on each call, so at most one timeout is pending, and a call with false cancels the
    // one before it.
    scheduler().unscheduleAll(&m_timeout);
    if (withTimeout) {
        scheduler().scheduleOnce(&m_timeout, "endProcess", kTimeoutSeconds, [this] { endProcess(); });
    }
}

// Brings back only the messenger button; m_pGuess stays hidden, as init left it.
void ZLoginMainWindow::endProcess() {
    m_processing = false;
    m_pEnter->setVisible(false);
    m_pLine->setVisible(true);
    stopAIV();
}

// If SNSLogin returns true, nothing more happens here. Unless another call carries the log-in on,
// the timeout ends the wait after 20 seconds.
void ZLoginMainWindow::onLineLoginOK() {
    startProcess(true);
    if (!CrossDelegate::SNSLogin(kFakeMode, false)) {
        onStartLogin();
    }
}

void ZLoginMainWindow::onGuestLoginOK() {
    // No timeout on this path, so the waiting state lasts until something calls endProcess.
    startProcess(false);
    if (!CrossDelegate::SNSLogin(kFakeMode, true)) {
        onStartLogin();
    }
}

void ZLoginMainWindow::onStartLogin() {
    if (ZNetManager::getInstance()->getIsRegistered()) {
        ZGameManager::getInstance()->login();
        // Cancels the timeout that onLineLoginOK may have started, so a slow log-in is not cut
        // short by it.
        startProcess(false);
    } else {
        startRegister();
    }
}

void ZLoginMainWindow::showChooseServer() {
    // A leftover pick would make startRegister send it at once instead of showing the servers.
    m_choice.reset();
    startRegister();
}

void ZLoginMainWindow::chooseSidAndInviteCode(int sid, std::string_view code) {
    // The code arrives as a view into the choice window's text, so it is copied for use after the
    // delay.
    m_choice = {sid, std::string(code)};
    ZGameManager::clearLoginStatus();
    scheduleOnce("startRegister", kRegisterDelay, [this] { startRegister(); });
}

void ZLoginMainWindow::startRegister() {
    // Takes the pick and empties m_choice in one step, so one pick serves one request. A later
    // call finds none and offers the servers again.
    if (const auto choice = std::exchange(m_choice, std::nullopt)) {
        ZNetManager::getInstance()->requestRegisterWithInviteCodeAndSid(choice->inviteCode, choice->sid);
    } else if (const DataView info = ZGameManager::requestServerList(kFakeMode); !info["ServerList"].empty()) {
        const auto window = build<ZChooseServer>();
        window->initWithServerInfo(info, this);
        window->presentRootLayer(Fade::Yes);
        // Leaves before the startProcess below, which would cancel a timeout that is still
        // running.
        return;
    } else {
        // Without a pick or a list of servers there is nothing to choose from, so the plain log-in
        // is tried.
        ZGameManager::getInstance()->login();
    }
    startProcess(false);
}

} // namespace game
