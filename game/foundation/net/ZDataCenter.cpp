#include "game/foundation/net/ZDataCenter.h"

#include "game/foundation/Hooks.h"
#include "platform/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

/// The Java side carries only a request's address, so nothing but its reply may take it off this list.
struct PendingRequests : std::vector<Ref<ZDataRequest>> {};

PendingRequests& pending() {
    return immortal<PendingRequests>();
}

} // namespace

void ZDataCenter::post(ZDataRequest* request) {
    if (request->isNeedStartAIV()) {
        hooks::startBusy();
    }
    pending().emplace_back(request);
    hooks::sendRequest(*request);
}

void ZDataCenter::post(ActionCode action, const Params& params) {
    post(make<ZDataRequest>(action, params));
}

void ZDataCenter::postQuietly(ActionCode action, const Params& params) {
    post(make<ZDataRequest>(action, params, false, false));
}

void ZDataCenter::forget(const ZDataRequest* request) {
    // A request that was posted twice waits for two replies.
    if (const auto entry = std::find(pending().begin(), pending().end(), request); entry != pending().end()) {
        pending().erase(entry);
    }
}

} // namespace game
