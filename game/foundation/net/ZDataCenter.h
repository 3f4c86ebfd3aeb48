/// The one way to send a request. It keeps each request alive until its reply has been handled.
#pragma once

#include "game/foundation/net/ZDataRequest.h"

namespace game {

class ZDataCenter {
public:
    static void post(ZDataRequest* request);
    /// With the busy indicator and error messages.
    static void post(ActionCode action, const Params& params = {});
    /// With neither, as for a poll.
    static void postQuietly(ActionCode action, const Params& params = {});

private:
    friend class ZDataRequest;
    static void forget(const ZDataRequest* request);
};

} // namespace game
