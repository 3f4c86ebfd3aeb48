/*
 * Leads the player from the social log-in into the running game, and back out when the server or
 * the network refuses. The account state decides between choosing a server, logging in and giving
 * up; `startGame` then builds the city and asks for the player's data. The reply comes through
 * `onDataReceived`, which calls `onPlayerReceived` or `onPlayerRefused`. Most failures show a
 * message whose button restarts the session.
 */
#include "Classes/layers/ZUILayer.h"
#include "Classes/update/UpdateManager.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/manager/AdvertiseDelegate.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/LoginScreen.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ReplyStatus.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/ZAnimaCommand.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"

#include <algorithm>

namespace game {
namespace {

/// What the Java side has found out about the account after a social log-in.
enum class AccountState { Unknown = 0, NeedsServer = 1, Ready = 2, Banned = 3 };

constexpr float kLoginTimeoutSeconds = 20;
constexpr int kLoginTimeoutTag = 301;
// Lower bounds for two intervals that the server sends with the player's data.
constexpr float kMinBossFeedSeconds = 1.5F;
constexpr float kMinGhostListSeconds = 5;

// `onOk` is wrapped in an action and handed to the box, so it belongs to the button and is not run
// here.
void tellAndThen(std::string_view message, std::string_view title, std::function<void()> onOk) {
    ZMessageBox::show(message, title, ZMessageBox::Buttons::Ok, make<CallAction>(std::move(onOk)));
}

} // namespace

void ZGameManager::onStartSNSLogin() {
    if (LoginScreen* screen = getLoginScreen()) {
        screen->startProcess(false);
    }
}

void ZGameManager::endLoginProcess() {
    if (LoginScreen* screen = getLoginScreen()) {
        screen->endProcess();
    }
}

void ZGameManager::showServerChoice() {
    if (LoginScreen* screen = getLoginScreen()) {
        screen->showChooseServer();
    }
}

// Only the cases that end in `break` go on to the code below the switch, which forgets the old
// messenger friends and starts the time limit. The cases that return have ended the attempt, so no
// restart may be pending for them.
void ZGameManager::onReceiveLastUserState(int state) {
    switch (static_cast<AccountState>(state)) {
    case AccountState::Unknown:
        CrossDelegate::SNSLogOut();
        clearLoginStatus();
        endLoginProcess();
        ZMessageBox::show(text("ZSYS_EXCEPTION"));
        return;
    case AccountState::NeedsServer:
        endLoginProcess();
        showServerChoice();
        break;
    case AccountState::Ready:
        if (CrossDelegate::IsSNSFakeLogin()) {
            fakeLogin();
        } else {
            login();
        }
        break;
    case AccountState::Banned:
        ZMessageBox::show(text("ZSYS_ACC_FORBID"));
        CrossDelegate::SNSLogOut();
        return;
    default:
        endLoginProcess();
        return;
    }
    screens::resetLineFriends();
    // It runs on the window, and so comes to nothing once the log-in has led into the game.
    if (m_loginWindow) {
        m_loginWindow->runTaggedAction(kLoginTimeoutTag, act::after(kLoginTimeoutSeconds, [this] { restart(); }));
    }
}

void ZGameManager::onLoginError(int code, Dictionary* reply) {
    clearLoginStatus();
    endLoginProcess();
    const auto status = ReplyStatus::parse(code, reply);
    // A wrong invite code is no fault of the account, so the social log-in is kept and the player
    // goes back to the server choice. With other codes the social account is logged out too.
    if (code == result_code::kBadInviteCode) {
        tellAndThen(status.getMessage(), {}, [this] { showServerChoice(); });
    } else {
        CrossDelegate::SNSLogOut();
        ZMessageBox::show(code, status.extra, status.fromServer);
    }
}

void ZGameManager::startGame() {
    // This must come before `GetUserInfo`: `onDataReceived` drops the player's data while the
    // state is `LoggedOut`, and a request that cannot be sent is answered within the call. A state
    // other than `LoggedOut` is kept.
    if (m_state == GameState::LoggedOut) {
        m_state = GameState::Starting;
    }
    if (const Ref<ZWindow> city = screens::createMainCity()) {
        getGameShowLayer()->addChild(city);
    }
    ZAnimaCenter::getInstance()->onEnter();
    ZUIHelper::start();
    CrossDelegate::StartIAP();
    GetUserInfo();
}

// Also called in mid-game through `onNeedUpdateData`. The waiting sign started here is stopped by
// `onDataReceived`, which gets a null reply when the request could not be sent.
void ZGameManager::GetUserInfo() {
    ZWindow::startAIV();
    const Params params{{"ClientVersion", UpdateManager::sharedInstance()->getInuseVersion()}};
    postRequest(toInt(ActionId::GetUserInfo), params, this, true, 0, NetMode::Socket);
}

void ZGameManager::onPlayerRefused(const ReplyStatus& status, DataView reply) {
    // The address is taken whatever the code is, and before the box whose button may lead to
    // `updateBinary`.
    if (reply.has("ClientURL")) {
        m_storeAddress = reply["ClientURL"].asString();
    }
    const std::string title = text("ZCOM_TIP_MSG");
    // The two demands for an update are not logged as failed log-ins; only the remaining codes
    // are.
    if (status.code == result_code::kNeedNewResources) {
        tellAndThen(status.getMessage(), title, [this] { restart(true); });
    } else if (status.code == result_code::kNeedNewApplication) {
        tellAndThen(status.getMessage(), title, [this] { updateBinary(); });
    } else {
        tellAndThen(status.getMessage(), title, [this] { restart(); });
        ZAnalysisManager::LogEvent(AnalyticsEvent::LoginFailed, status.code);
    }
}

// Runs for the first reply of a session and again for each later refresh, so what may happen only
// once stands under `HasLogin`.
void ZGameManager::onPlayerReceived(DataView reply) {
    ZAnalysisManager::LogEvent(AnalyticsEvent::LoginSucceeded, 0);
    AdvertiseDelegate::ConvertTalkData();
    ZPlayer::currPlayer()->setServerName({});
    ParseUserInfo(reply);
    // The sound switches are the account's, which is known from here on.
    enableMusicBackGround(ZGameConfig::getIntValue(settings::kMusic) != 0);
    enableMusicEffect(ZGameConfig::getIntValue(settings::kSoundEffects) != 0);
    // A reply without "STime" leaves both the clock and the music as they are.
    if (reply.has("STime")) {
        ZGameTime::setServerTime(reply["STime"].asInt());
        playFestivalMusic();
    }
    // The current value is passed as the default, so a missing field changes nothing.
    ZGameConfig::Uni4 = reply["Uni4"].asInt(ZGameConfig::Uni4);
    ZGameConfig::Uni5 = reply["Uni5"].asInt(ZGameConfig::Uni5);

    if (!HasLogin()) {
        setHasLogin(true);
        ZGameDelegate::getUILayer()->dismissAllRootLayers();
        // The member is emptied before the window is dismissed, so code that runs during the
        // dismissal no longer finds a log-in window.
        if (ZWindow* window = std::exchange(m_loginWindow, nullptr)) {
            window->dismissRootLayer(Fade::Yes);
        }
        CrossDelegate::SNSEnterGame(true);
    }
    CrossDelegate::StartChat();
    m_state = GameState::Running;
    CrossDelegate::SetChatEnabled(true);
    CrossDelegate::StartNews();
    startLogicTimer();

    ZUserBag::getInstance()->setMonsterAtkListDelta(std::max(kMinBossFeedSeconds, reply["DemonActSecond"].asFloat()));
    ZGameConfig::GhostListRefreshSecond = std::max(kMinGhostListSeconds, reply["TFSecond"].asFloat());
}

void ZGameManager::playFestivalMusic() {
    int music = sounds::kCityMusic;
    if (screens::isChristmasDay()) {
        music = sounds::kChristmasMusic;
    } else if (screens::isNewYearDay()) {
        music = sounds::kNewYearMusic;
    }
    // Stores the new id and compares the old one in one step. On Christmas the first reply finds
    // the city music, so the piece is started; the next refresh finds the Christmas music already
    // stored and does not start it over.
    if (std::exchange(m_backgroundMusicId, music) != music) {
        playMusic(music, true);
    }
}

void ZGameManager::onNetworkFailed() {
    restartAfterMessage("ZSYS_NCON_SERVER");
}

void ZGameManager::onForceCloseByServer() {
    restartAfterMessage("ZSYS_ACC_KICKED");
}

// The waiting sign goes first, because the awaited reply may no longer come. The restart belongs
// to the box's button, while the Java side is told within this call.
void ZGameManager::restartAfterMessage(std::string_view textKey) {
    ZLoadingWindow::stopWaiting();
    tellAndThen(text(textKey), text("ZCOM_TIP_MSG"), [this] { restart(); });
    CrossDelegate::invokeCrossDelegate(JavaCommand::ConnectionLost);
}

bool ZGameManager::isCanShowNews() const {
    constexpr int kNewsStep = 12;
    // The guide step and the first chapter are alternatives: either one is enough, but only for a
    // player who is logged in.
    return HasLogin() && (isGuidePassed(lessons::kFirstDeck, kNewsStep) || ZUserMap::getInstance()->isChapterOpened(1));
}

} // namespace game
