/*
 * Turns analytics, tracking and messenger calls into commands for the Java side. Each function
 * packs its arguments, if it has any, under fixed key names and sends them with
 * invokeCrossDelegate; the answers are dropped, so a caller learns nothing of failure. The key
 * names must stay as the Java side reads them.
 */
#include "game/foundation/manager/AdvertiseDelegate.h"

#include "Classes/data/Params.h"
#include "game/foundation/Screens.h"
#include "game/foundation/manager/CrossDelegate.h"

namespace game {
namespace {

// These constants tie the functions to the hooks, so that a caller needs only Hooks.h.
const hooks::Answer kTracking(hooks::trackEvent, &AdvertiseDelegate::SendTrackEventById);
const hooks::Answer kLineFriends(hooks::requestLineFriends, &AdvertiseDelegate::RequestLineFriendsList);
const hooks::Answer kLineFeed(hooks::postLineFeed, &AdvertiseDelegate::PostLineTimelineFeed);

} // namespace

int AdvertiseDelegate::AdmobNum = 0;
int AdvertiseDelegate::TapJoyNum = 0;
int AdvertiseDelegate::ChartBoostNum = 0;

void ZAnalysisManager::startSession() {
    CrossDelegate::invokeCrossDelegate(JavaCommand::StartAnalytics);
}

void ZAnalysisManager::LogEvent(AnalyticsEvent type, int param) {
    CrossDelegate::invokeCrossDelegate(JavaCommand::LogEvent, Params{{"Type", type}, {"Param", param}});
}

void AdvertiseDelegate::SendTrackEventById(TrackEvent event) {
    CrossDelegate::invokeCrossDelegate(JavaCommand::TrackEvent, Params{{"EventId", event}});
}

void AdvertiseDelegate::RequestLineFriendsList(bool force) {
    // createLineMeIfMissing stands on the left so that it runs on forced calls too; with `force`
    // first, || would skip it.
    if (screens::createLineMeIfMissing() || force) {
        CrossDelegate::invokeCrossDelegate(JavaCommand::RequestLineFriends, Params{{"force", int{force}}});
    }
}

void AdvertiseDelegate::PostLineTimelineFeed(int feedId, std::string_view object) {
    CrossDelegate::invokeCrossDelegate(JavaCommand::PostLineFeed, Params{{"feedId", feedId}, {"object", object}});
}

void AdvertiseDelegate::PostLineLinkMessage(const std::vector<std::string>& mids, std::string_view templateID,
                                            std::string_view param) {
    CrossDelegate::invokeCrossDelegate(JavaCommand::PostLineMessage,
                                       Params{{"toMids", mids}, {"templateID", templateID}, {"param", param}});
}

} // namespace game
