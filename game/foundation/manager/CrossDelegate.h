/// The services of the game's Java side: social log-in, chat, news, web pages, notifications and the store.
#pragma once

#include "game/foundation/manager/JavaCommand.h"
#include "platform/core/DataView.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ZIAPDelegate;
class ZIAPItem;
class ZWindow;

/// An answer that is missing reads as 0, false or "".
class CrossDelegate {
public:
    /// The answer lives until the end of the frame.
    static DataView invokeCrossDelegate(JavaCommand command, const Dictionary* params = nullptr);
    /// The answer to a `GameQuery`, or null. It only reads the model.
    static Ref<Dictionary> invokeNative(int command, DataView params);

    static void StartNews();
    static void StopNews();
    static void ShowNews();
    static bool HasUnreadNews();

    static void StartChat();
    static void StopChat();
    static void ShowChatFullView();
    /// Opens the chat with one user. `friendWindow`, if any, is dismissed a second later.
    static void ChatSelectUser(ZWindow* friendWindow, std::optional<std::string_view> name);
    /// Sends a friend request, without the busy indicator or an error message.
    static void addFriend(int uid);

    /// These two answer whether the Java side has begun a log-in; the log-in window then shows that it is busy.
    static bool SNSLogin(bool fake, bool guest = false);
    static bool SNSShowLogin(bool fake);
    static void SNSLogOut();
    static void SNSShowMain();
    static bool IsSNSFakeLogin();
    static void SNSShowToolBar(bool show);
    static void SNSEnterGame(bool enter);
    static void SNSOnExit();

    /// The date and time, and the date alone, of seconds since the epoch.
    static std::string GetDateString(int time);
    static std::string GetDateOnlyString(int time);
    /// True when the word may be used.
    static bool CheckBadWord(std::string_view word);
    static void AddLocalNotify(int time, std::string_view id, std::string_view content);
    static void ClearLocalNotify();
    static void enableNetLogEx(bool enable);
    /// True keeps the screen awake.
    static void disableIdelTimer(bool disable);

    static void ShowHelp();
    static void VisitWeb(std::string_view address);
    /// Opens the publisher's page.
    static void VisitApp();

    /// The invitation, with the player's invite code.
    static std::string getInvateMsg();
    static void onSendMsgInvate();
    static void onSendSinaInvate(std::string_view message);
    /// `message` together with the address at which the game can be had.
    static std::string msgWithDownloadUrl(std::string_view message);

    static void StartIAP();
    static void StopIAP();
    static void ShowIAP();
    static void IAP_buyItemByID(int id);
    static bool IAP_isBuying();
    static void IAP_cancelBuy();
    static void IAP_addDelegate(ZIAPDelegate* listener);
    static void IAP_removeDelegate(ZIAPDelegate* listener);
    static const std::vector<Ref<ZIAPItem>>& IAP_getItemArr();

    static bool HasLogin();
    static int GetUserID();
    static int GetUserLevel();
    /// The name of the ladder's grade for a layer that counts from 0; empty when there is none.
    static std::string getLayerName(int layer);
    static std::string getRankStr(int rank, int layer);
    static std::string localstr(std::string_view key);

    // What other platforms and markets need, and this build does not.

    static bool isIphone5() { return false; }
    static bool isTaiWanChinese() { return false; }
    static float getEGLViewContentScaleFactor() { return 1; }
    static bool SNSHasLogin() { return false; }
    static void SetChatEnabled(bool /*enabled*/) {}
    static void ShowChatMiniView() {}
    static void HideChatMiniView() {}
    static void ClearChat() {}
    static void didBecomeActive() {}
    static void initUserSDKInfo() {}
    static void enableMultiTouch(bool /*enable*/) {}
    static void logoutSina() {}
    static void onHandleUrl(std::string_view /*address*/) {}
};

} // namespace game
