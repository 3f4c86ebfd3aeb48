/// The JSON command channel to the game's own Java class (docs/java-contract.md).
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/java/JavaSide.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr JavaMethod kNativeInvoke{"com/games/tovra/ux/CrossDelegate", "nativeInvoke",
                                          "(ILjava/lang/String;)Ljava/lang/String;"};

/// What the game asks of the Java side.
enum class JavaCommand {
    StartNews = 1000,
    StopNews = 1001,
    ShowNews = 1002,
    HasUnreadNews = 1003,
    StartChat = 1004,
    StopChat = 1005,
    ShowChat = 1006,
    StartStore = 1007,
    BuyProduct = 1009,
    FormatDate = 1010,
    ShowHelp = 1012,
    AddLocalNotification = 1014,
    ClearLocalNotifications = 1015,
    EnableNetLog = 1016,
    CheckBadWord = 1017,
    KeepScreenAwake = 1018,
    StartAnalytics = 1019,
    LogEvent = 1020,
    SendInvitation = 1022,
    ConnectionLost = 1023,
    SocialLogin = 1024,
    SocialLogout = 1025,
    SocialShowLogin = 1026,
    SocialShowMain = 1027,
    SocialIsFakeLogin = 1028,
    SocialShowToolBar = 1029,
    SocialEnterGame = 1030,
    Exit = 1031,
    TrackEvent = 1033,
    SendMicroblogInvitation = 1035,
    GetDownloadUrl = 1036,
    RequestLineFriends = 1038,
    PostLineFeed = 1039,
    PostLineMessage = 1040,
};

/// What the Java side tells the game, through the framework's command entry and on the main thread.
enum class GameCommand {
    AddFriend = 2000,
    OpenFriends = 2001,
    ChatLine = 2004,
    ProductList = 2005,
    PurchaseOutcome = 2006,
    Shared = 2007,
    LineFriends = 2008,
    LineFeedOutcome = 2009,
    LineMessageOutcome = 2010,
};

/// What the Java side asks the game, through `invokeNative` and on any thread.
enum class GameQuery {
    LayerName = 2002,
    RankText = 2003,
    HasLogin = 2011,
};

/// Nothing when the Java side answers null.
std::optional<std::string> jniInvokeCrossDelegate(int command, std::string_view json);
/// The body of the exported entry, from JSON text to JSON text. Nothing for an unknown query.
std::optional<std::string> answerJavaQuery(int command, std::string_view json);

} // namespace game
