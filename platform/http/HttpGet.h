/// One blocking HTTP GET, for worker threads.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    std::chrono::milliseconds total = std::chrono::seconds(60);
};

struct HttpOutcome {
    static constexpr int kStatusOk = 200;

    bool isComplete = false; ///< A whole answer arrived, of whatever status.
    int status = 0;          ///< 0 when no server answered.

    bool succeeded() const { return isComplete && status == kStatusOk; }
};

/// Takes the next piece of the body. Returning false, or throwing, breaks the transfer off.
using HttpSink = std::function<bool(std::string_view piece)>;

/// Follows redirects, speaks only http and https, and checks certificates. A stop request ends it at once, even while
/// the server is silent.
HttpOutcome httpGet(const std::string& url, const HttpSink& sink, const std::stop_token& stop,
                    const HttpTimeouts& timeouts = {});

} // namespace engine
