/// The Java side's services for reaching players: analytics, tracking, advertising and the messenger.
#pragma once

#include "game/foundation/Hooks.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class AnalyticsEvent {
    LoginSucceeded = 1,
    LoginFailed = 2, ///< With the result code.
    PurchaseSucceeded = 10,
    PurchaseFailed = 11,
    PurchaseStarted = 12, ///< These three with the product's id.
};

class ZAnalysisManager {
public:
    static void startSession();
    static void LogEvent(AnalyticsEvent type, int param);
};

class AdvertiseDelegate {
public:
    static void SendTrackEventById(TrackEvent event);

    /// Unless forced, it asks only while the player's own messenger record is unknown.
    static void RequestLineFriendsList(bool force);
    static void PostLineTimelineFeed(int feedId, std::string_view object);
    static void PostLineLinkMessage(const std::vector<std::string>& mids, std::string_view templateID,
                                    std::string_view param);

    /// The server's counters for the advertising networks, none of which this build links.
    static int AdmobNum;
    static int TapJoyNum;
    static int ChartBoostNum;
    static void SendAdmob() {}
    static void SendTapJoy() {}
    static void SendChartBoost() {}
    static void StartOU() {}
    static void StartTalkData() {}
    static void ConvertTalkData() {}
    static void StartInmobi() {}
};

} // namespace game
