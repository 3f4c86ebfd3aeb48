/*
 * Turns the coded commands of the Java side, each with a JSON text, into calls on the game: chat
 * lines, friends, purchases and messenger posts. `onCommand` parses the text once, then hands its
 * fields to a helper, a screen or a manager. Some outcomes are also reported to the server, and
 * codes without a case here go on to the base class.
 */
#include "Classes/data/Json.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageTip.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/manager/ZIAPManager.h"
#include "game/foundation/model/ZChatMiniHelper.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/net/ReplyStatus.h"
#include "game/foundation/net/ZDataCenter.h"
#include "platform/core/Notifications.h"

namespace game {
namespace {

constexpr std::string_view kInvitationTemplate = "yaoqing";

void addChatLine(DataView command) {
    const auto line = make<ZChatItem>();
    line->setName(command["User"].asString());
    line->setChatType(command["CHAT_TYPE"].asInt());
    // Any non-zero "Myself" is stored as 1, so 5 and 1 both mark the player's own line.
    line->setIsMyself(command["Myself"].asInt() != 0 ? 1 : 0);
    line->setData(command["Data"].asString());
    ZChatMiniHelper::getInstance()->addItem(line);
}

void finishPurchase(DataView command) {
    // Here 0 means success, and an unreadable text gives 0 as well, so `command` itself has to be
    // tested before a success is reported.
    if (const int result = command["result"].asInt(); result != 0) {
        ZIAPManager::getInstance()->onIAPErrorWithCode(result, command["message"].asString());
    } else if (command) { // A text that cannot be read says nothing of a success.
        ZIAPManager::getInstance()->onIAPPurchaseFinished(0, command["ItemKey"].asString());
    } else {
        ZIAPManager::getInstance()->onIAPErrorWithCode(result_code::kNoReply, {});
    }
}

/// Shows how a post to the messenger went; true when it went out.
bool showOutcome(DataView command) {
    // The opposite of a purchase: a non-zero result is the success, so a missing field counts as a
    // failure.
    const bool hasSucceeded = command["result"].asInt() != 0;
    ZMessageTip::show(hasSucceeded ? "success!" : "failed!");
    return hasSucceeded;
}

// The friend's id is the key and the server time the value. It is stored before the notification
// goes out, so that a listener which looks the friend up finds the new time.
void recordInvitation(std::string_view friendId) {
    ZGameConfig::setConfig(friendId, std::to_string(ZGameTime::getServerTime()), false);
    notifications().post(kLineFriendsChanged);
    ZDataCenter::post(ActionId::ReportInvitation);
}

} // namespace

void ZGameManager::onCommand(int code, std::string_view text) {
    const DataView command = dictionaryFromJSON(text);
    switch (static_cast<GameCommand>(code)) {
    case GameCommand::AddFriend:
        CrossDelegate::addFriend(command["fid"].asInt());
        break;
    case GameCommand::OpenFriends:
        screens::openFriendsFromChat();
        break;
    case GameCommand::ChatLine:
        addChatLine(command);
        break;
    case GameCommand::ProductList:
        // The list is passed on as if it were the server's reply to `ListProducts`, since the
        // manager ignores other actions.
        ZIAPManager::getInstance()->onDataReceived(toInt(ActionId::ListProducts), command.asDictionary());
        break;
    case GameCommand::PurchaseOutcome:
        finishPurchase(command);
        break;
    case GameCommand::Shared:
        ZDataCenter::post(ActionId::ReportShare);
        break;
    case GameCommand::LineFriends:
        screens::readLineFriends(command["FriendList"]);
        break;
    case GameCommand::LineFeedOutcome:
        if (showOutcome(command)) {
            ZDataCenter::post(ActionId::ReportShare);
        }
        break;
    case GameCommand::LineMessageOutcome:
        // `showOutcome` has to stay on the left: it also shows the tip, which messages of other
        // templates need too.
        if (showOutcome(command) && command["templateID"].asString() == kInvitationTemplate) {
            recordInvitation(command["mids0"].asString());
        }
        break;
    default:
        ZGameDelegate::onCommand(code, text);
        break;
    }
}

} // namespace game
