/*
 * Runs the poll as a callback scheduled on the node under one fixed key, through which `stopFeed`
 * finds it again.
 */
#include "game/common/feed/FeedPoll.h"

#include "game/foundation/window/ZWindow.h"

namespace game {
namespace {

constexpr std::string_view kKey = "feed";

} // namespace

void pollFeed(engine::Node& node, ActionCode action, float period, std::function<std::optional<int>()> version) {
    node.schedule(kKey, period, [action, version = std::move(version)] {
        // Asked on each tick, so the request carries the version held at that moment.
        if (const std::optional<int> held = version()) {
            ZWindow::post(ZDataRequest::create(action, {{"Ver", *held}}, false, false));
        }
    });
}

void stopFeed(engine::Node& node) {
    node.unschedule(kKey);
}

} // namespace game
