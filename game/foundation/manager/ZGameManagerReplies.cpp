/*
 * Sends the manager's requests, sorts the replies that come back to it, and polls the server while
 * the game runs. Player data goes to the log-in code; other replies first update the player
 * through `ParseUserInfo` and then get their special meaning in `readMessage`. A request that
 * cannot be sent takes the same path with a null reply. The poll timer is started once the
 * player's data has arrived.
 */
#include "game/foundation/Screens.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/AdvertiseDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZNotifyInfo.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/ReplyStatus.h"
#include "platform/core/Notifications.h"
#include "platform/scene/Scheduler.h"

namespace game {
namespace {

constexpr std::string_view kLogicTimer = "logicTimer";
constexpr float kLogicTickSeconds = 30;
constexpr int kTicksPerAssistantPoll = 4;

// Both parts are optional, and a missing one leaves its data untouched. The notification follows
// the two setters, so listeners see both new values.
void readStatus(DataView reply) {
    if (const DataView warehouse = reply["WareHouseInfo"]) {
        ZUserBag::getInstance()->setActive(warehouse["Active"].asInt());
        ZUserBag::getInstance()->setActiveWaitTime(warehouse["ActiveWaitTime"].asInt());
        notifications().post(kUserInfoChanged);
    }
    if (const DataView marquee = reply["MarInfo"]) {
        ZNotifyInfo::getInstance()->parseDic(marquee);
    }
}

void readDailyLogin(DataView reply) {
    // `onDataReceived` lets a null reply through for `DailyLogin`. The advertisements are then
    // skipped, but the table is still updated and the notification posted.
    if (const DataView ads = reply["AD"]; ads.isDictionary()) {
        // The three counts are stored before the first `Send` call, so those calls run with the
        // new numbers.
        AdvertiseDelegate::AdmobNum = ads["Admob"].asInt();
        AdvertiseDelegate::TapJoyNum = ads["Tapjoy"].asInt();
        AdvertiseDelegate::ChartBoostNum = ads["Chartboost"].asInt();
        AdvertiseDelegate::SendAdmob();
        AdvertiseDelegate::SendChartBoost();
        AdvertiseDelegate::SendTapJoy();
    }
    ZCheckInConfig::updateConfig(reply);
    notifications().post(kUserLoggedIn);
}

/// What a message means beyond its "UserInfo".
void readMessage(ActionId action, DataView reply) {
    switch (action) {
    case ActionId::GhostMeet:
        notifications().post(kGhostMet, reply.object());
        break;
    case ActionId::AchievementReached:
        for (const DataView achievement : reply["Achieve"]) {
            screens::showAchievementTip(achievement.asInt());
        }
        // Posted once, after the tips, however many achievements the message lists.
        notifications().post(notificationName(action), reply.object());
        break;
    case ActionId::PollStatus:
        readStatus(reply);
        break;
    case ActionId::ServerMessage:
        if (reply.has("Msg")) {
            ZMessageBox::show(reply["Msg"].asString());
        }
        break;
    case ActionId::PollAssistant:
        screens::readAssistData(reply);
        break;
    case ActionId::DailyLogin:
        readDailyLogin(reply);
        break;
    default:
        break;
    }
}

} // namespace

bool ZGameManager::postRequest(int action, const Dictionary* params, ZObject* target, bool ignoreDuplicates,
                               int packageLevel, NetMode mode) {
    // A failed send is reported as a null reply to the target, or to the manager if there is none.
    // The caller therefore hears of it before this method returns, and must have its own state
    // ready beforehand.
    const bool isSent = ZGameDelegate::postRequest(action, params, target, ignoreDuplicates, packageLevel, mode);
    if (!isSent) {
        (target ? target : this)->onDataReceived(action, nullptr);
    }
    return isSent;
}

void ZGameManager::post(ActionCode action) {
    postRequest(toInt(action), nullptr, nullptr, true, 0, NetMode::Socket);
}

void ZGameManager::onDataReceived(int action, Dictionary* reply) {
    const auto id = static_cast<ActionId>(action);
    const auto status = ReplyStatus::parse(reply);
    m_isNotifyError = status.isError();
    if (id == ActionId::GetUserInfo) {
        // Stands before the check of the state, so that the waiting sign ends even when the reply
        // is dropped.
        ZWindow::stopAIV();
        if (m_state == GameState::LoggedOut) {
            // Asked for by a session that has since ended: taken now, it would leave the title screen for a game
            // that has no city.
            return;
        }
        if (status.isError()) {
            onPlayerRefused(status, reply);
        } else {
            onPlayerReceived(reply);
        }
    } else if (reply || id == ActionId::DailyLogin) {
        ParseUserInfo(reply);
        readMessage(id, reply);
    }
}

void ZGameManager::ParseUserInfo(DataView reply) {
    parseUserInfo(reply);
}

void ZGameManager::startLogicTimer() {
    // Each arrival of the player's data leads here, so the earlier timer is removed first and the
    // count begins again.
    stopLogicTimer();
    scheduler().schedule(this, kLogicTimer, {.interval = kLogicTickSeconds}, [this] {
        ++m_logicTicks;
        onLogicTimer();
    });
    m_logicTicks = 0;
    // Polls at once instead of after 30 seconds. As the count is 0, both the status and the
    // assistant are asked for.
    onLogicTimer();
}

void ZGameManager::stopLogicTimer() {
    scheduler().unschedule(this, kLogicTimer);
}

// Without a window the status is polled at every tick, so every 30 seconds; otherwise ticks 1, 3,
// 5 are skipped, which makes it 60. The assistant is polled at ticks 0, 4, 8 in both cases, every
// 120 seconds, because multiples of 4 are even and never skipped.
void ZGameManager::onLogicTimer() {
    // Under an open window the city's figures are not seen, so every other poll is enough.
    if (!m_hasNoWindow && m_logicTicks % 2 != 0) {
        return;
    }
    post(ActionId::PollStatus);
    if (m_logicTicks % kTicksPerAssistantPoll == 0) {
        post(ActionId::PollAssistant);
    }
}

} // namespace game
