/*
 * Puts typed functions over the JSON channel between the game and its Java side. Outgoing calls go
 * through send or ask to invokeCrossDelegate, which writes the parameters as JSON, waits for the
 * reply and parses it. Queries from the Java side arrive in invokeNative. Purchases are handed to
 * ZIAPManager, except for StartIAP, which sends its command directly. The key names in both
 * directions are a contract with the Java code, and their spelling and case matter.
 */
#include "game/foundation/manager/CrossDelegate.h"

#include "Classes/data/Json.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/manager/BuildSettings.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/manager/ZIAPManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ZDataCenter.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/core/Numbers.h"

namespace game {
namespace {

constexpr int kMinChatLevel = 5;

DataView send(JavaCommand command, const Params& params = {}) {
    return CrossDelegate::invokeCrossDelegate(command, params);
}

// The answer's field is read as a number, so a missing reply counts as no. Commands don't share
// one key: the default is "result", but CheckBadWord answers under "Result" and HasUnreadNews
// under "unread".
bool ask(JavaCommand command, const Params& params = {}, std::string_view answerKey = "result") {
    return send(command, params)[answerKey].asInt() != 0;
}

// The manager is told only when the Java side has really begun; otherwise the log-in window would
// show that it is busy with nothing under way.
bool beginSocialLogin(JavaCommand command, const Params& params) {
    const bool hasBegun = ask(command, params);
    if (hasBegun) {
        ZGameManager::getInstance()->onStartSNSLogin();
    }
    return hasBegun;
}

// Built anew for each call, so that the level sent is the player's present one. The minimum level
// is only passed along; nothing here compares the two.
Params chatParams() {
    return {{"Level", CrossDelegate::GetUserLevel()}, {"minLevel", kMinChatLevel}};
}

// The Java side does the formatting. Its text comes back under "Time", the same key that carried
// the seconds out.
std::string formatDate(std::string_view format, int time) {
    return send(JavaCommand::FormatDate, {{"Format", format}, {"Time", time}})["Time"].asString();
}

// Changes the first occurrence only, and leaves the text as it is when `from` is not in it.
void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
    if (const auto place = text.find(from); place != std::string::npos) {
        text.replace(place, from.size(), to);
    }
}

const hooks::Answer kPurchases(hooks::showPurchases, &CrossDelegate::ShowIAP);
const hooks::Answer kInvitation(hooks::invitationText, &CrossDelegate::getInvateMsg);
const hooks::Answer kMicroblog(hooks::sendMicroblogInvitation, &CrossDelegate::onSendSinaInvate);

} // namespace

DataView CrossDelegate::invokeCrossDelegate(JavaCommand command, const Dictionary* params) {
    // A null reply becomes an empty text before parsing, so callers always get a view to read from
    // and need no null check of their own.
    return dictionaryFromJSON(jniInvokeCrossDelegate(static_cast<int>(command), dictionaryToJSON(params)).value_or(""));
}

// A number that matches no case ends in null, which answerJavaQuery passes on as no answer. The
// call may come on a thread of the Java side, so a new case must not change the model or touch the
// scene.
Ref<Dictionary> CrossDelegate::invokeNative(int command, DataView params) {
    switch (static_cast<GameQuery>(command)) {
    case GameQuery::LayerName:
        return Params{{"LayerName", getLayerName(params["LdLayer"].asInt())}}.get();
    case GameQuery::RankText:
        return Params{{"RankStr", getRankStr(params["LdRank"].asInt(), params["LdLayer"].asInt())}}.get();
    case GameQuery::HasLogin:
        return Params{{"HasLogin", int{HasLogin()}}}.get();
    }
    return nullptr;
}

void CrossDelegate::StartNews() {
    send(JavaCommand::StartNews);
}

void CrossDelegate::StopNews() {
    send(JavaCommand::StopNews);
}

void CrossDelegate::ShowNews() {
    send(JavaCommand::ShowNews);
}

bool CrossDelegate::HasUnreadNews() {
    return ask(JavaCommand::HasUnreadNews, {}, "unread");
}

void CrossDelegate::StartChat() {
    send(JavaCommand::StartChat);
}

void CrossDelegate::StopChat() {
    send(JavaCommand::StopChat);
}

void CrossDelegate::ShowChatFullView() {
    send(JavaCommand::ShowChat, chatParams());
}

void CrossDelegate::ChatSelectUser(ZWindow* friendWindow, std::optional<std::string_view> name) {
    if (friendWindow) {
        friendWindow->scheduleOnce("closeForChat", 1, [friendWindow] { friendWindow->dismissRootLayer(Fade::Yes); });
    }
    Params params = chatParams();
    // Only a missing name leaves the key out; an empty one still counts as given and is sent.
    if (name) {
        params.set("user", *name);
    }
    send(JavaCommand::ShowChat, params);
}

void CrossDelegate::addFriend(int uid) {
    ZDataCenter::postQuietly(ActionId::AddFriend, {{"UID", uid}});
}

bool CrossDelegate::SNSLogin(bool fake, bool guest) {
    return beginSocialLogin(JavaCommand::SocialLogin, {{"Fake", int{fake}}, {"Guest", int{guest}}});
}

bool CrossDelegate::SNSShowLogin(bool fake) {
    return beginSocialLogin(JavaCommand::SocialShowLogin, {{"Fake", int{fake}}});
}

void CrossDelegate::SNSLogOut() {
    send(JavaCommand::SocialLogout);
}

void CrossDelegate::SNSShowMain() {
    send(JavaCommand::SocialShowMain);
}

bool CrossDelegate::IsSNSFakeLogin() {
    return ask(JavaCommand::SocialIsFakeLogin);
}

void CrossDelegate::SNSShowToolBar(bool show) {
    send(JavaCommand::SocialShowToolBar, {{"show", int{show}}});
}

void CrossDelegate::SNSEnterGame(bool enter) {
    send(JavaCommand::SocialEnterGame, {{"enter", int{enter}}});
}

void CrossDelegate::SNSOnExit() {
    send(JavaCommand::Exit);
}

std::string CrossDelegate::GetDateString(int time) {
    return formatDate("yyyy-MM-dd  hh:mm:ss", time);
}

std::string CrossDelegate::GetDateOnlyString(int time) {
    return formatDate("yyyy-MM-dd", time);
}

bool CrossDelegate::CheckBadWord(std::string_view word) {
    return ask(JavaCommand::CheckBadWord, {{"Word", word}}, "Result");
}

void CrossDelegate::AddLocalNotify(int time, std::string_view id, std::string_view content) {
    send(JavaCommand::AddLocalNotification, {{"Time", time}, {"ID", id}, {"Content", content}});
}

void CrossDelegate::ClearLocalNotify() {
    send(JavaCommand::ClearLocalNotifications);
}

void CrossDelegate::enableNetLogEx(bool enable) {
    send(JavaCommand::EnableNetLog, {{"Enable", int{enable}}});
}

void CrossDelegate::disableIdelTimer(bool disable) {
    // Disabling the idle timer is the same as keeping the screen awake, so the flag goes out
    // unchanged under "Enable".
    send(JavaCommand::KeepScreenAwake, {{"Enable", int{disable}}});
}

void CrossDelegate::ShowHelp() {
    send(JavaCommand::ShowHelp, {{"Title", text("ZCOM_HELP")}, {"URL", build_settings::get(build_settings::kHelpUrl)}});
}

void CrossDelegate::VisitWeb(std::string_view address) {
    ZGameManager::visitWeb(address);
}

void CrossDelegate::VisitApp() {
    VisitWeb(build_settings::get(build_settings::kCommunityUrl));
}

std::string CrossDelegate::getInvateMsg() {
    // The invite code belongs to the current player, so the text has to be built again after
    // another player logs in.
    return text("ZWEIBO_INVATE_MSG", ZPlayer::currPlayer()->getInvateCode());
}

void CrossDelegate::onSendMsgInvate() {
    // The download address is added here, whereas onSendSinaInvate sends its message just as it is
    // given.
    send(JavaCommand::SendInvitation, {{"msg", msgWithDownloadUrl(getInvateMsg())}});
}

void CrossDelegate::onSendSinaInvate(std::string_view message) {
    send(JavaCommand::SendMicroblogInvitation, {{"msg", message}});
}

std::string CrossDelegate::msgWithDownloadUrl(std::string_view message) {
    const std::string address = send(JavaCommand::GetDownloadUrl)["URL"].asString();
    // The translators' files are shared with a platform that writes "%@" for a text.
    std::string format = text("ZSHARE_DOWLOAD");
    // A format such as "%2$@: %1$@" becomes "%2$s: %1$s". The numbers are kept, so the message
    // still fills place 1 and the address place 2, in whatever order a translation puts them.
    replaceFirst(format, "%1$@", "%1$s");
    replaceFirst(format, "%2$@", "%2$s");
    return formatChecked(format, message, address);
}

void CrossDelegate::StartIAP() {
    send(JavaCommand::StartStore);
}

void CrossDelegate::StopIAP() {
    ZIAPManager::getInstance()->stop();
}

void CrossDelegate::ShowIAP() {
    ZIAPManager::getInstance()->showIAP();
}

void CrossDelegate::IAP_buyItemByID(int id) {
    ZIAPManager::getInstance()->buyItemByID(id);
}

bool CrossDelegate::IAP_isBuying() {
    return ZIAPManager::getInstance()->isBuying();
}

void CrossDelegate::IAP_cancelBuy() {
    ZIAPManager::getInstance()->cancelBuy();
}

void CrossDelegate::IAP_addDelegate(ZIAPDelegate* listener) {
    ZIAPManager::getInstance()->addDelegate(listener);
}

void CrossDelegate::IAP_removeDelegate(ZIAPDelegate* listener) {
    ZIAPManager::getInstance()->removeDelegate(listener);
}

const std::vector<Ref<ZIAPItem>>& CrossDelegate::IAP_getItemArr() {
    return ZIAPManager::getInstance()->getItems();
}

bool CrossDelegate::HasLogin() {
    // findInstance is used because the query may come from another thread before the manager
    // exists; getInstance would build the manager there. Until it exists the answer is false.
    const ZGameManager* manager = ZGameManager::findInstance();
    return manager && manager->HasLogin();
}

int CrossDelegate::GetUserID() {
    return ZPlayer::currPlayer()->getUserID();
}

int CrossDelegate::GetUserLevel() {
    return ZPlayer::currPlayer()->getLevel();
}

std::string CrossDelegate::getLayerName(int layer) {
    // The table is looked up one higher than the layer, so layer 0 reads grade 1. The sum is made
    // in 64 bits because adding 1 to the largest int would overflow.
    return ZUpgrade::grades[engine::toInt(std::int64_t{layer} + 1)].title;
}

std::string CrossDelegate::getRankStr(int rank, int layer) {
    return ladderRank2str(rank, layer);
}

std::string CrossDelegate::localstr(std::string_view key) {
    return text(key);
}

} // namespace game
