/*
 * Runs one GET through a curl multi handle that holds a single easy handle. httpGet() makes and
 * configures both, perform() drives the transfer until it ends or a stop is requested, and curl
 * hands each piece of the body to deliver(), which passes it to the caller's sink. All of it
 * happens on the calling thread; only the wake-up may come from another.
 */
#include "platform/http/HttpGet.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 20;
constexpr long kReceiveBufferSize = 256L * 1024;
constexpr int kLongestPollMs = 1000;

struct CurlDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// Curl takes any count other than the one it offered as a write error, so 0 ends the transfer.
std::size_t deliver(char* data, std::size_t size, std::size_t count, void* sink) {
    try {
        return (*static_cast<const HttpSink*>(sink))({data, size * count}) ? size * count : 0;
    } catch (...) { // Nothing may unwind through the C library.
        return 0;
    }
}

// Curl keeps only the address of `sink`, which must therefore outlive the transfer. The first
// option that is refused ends the chain and fails the request.
bool configure(CURL* easy, const std::string& url, const HttpSink& sink, const HttpTimeouts& timeouts) {
    const auto set = [easy](CURLoption option, auto value) {
        return curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_WRITEFUNCTION, deliver) && set(CURLOPT_WRITEDATA, &sink) &&
           set(CURLOPT_BUFFERSIZE, kReceiveBufferSize) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, 2L) &&
           set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count())) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count())) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_QUICK_EXIT, 1L); // A stop does not wait for a name lookup that hangs.
}

/// Unlike `curl_easy_perform`, which may sleep for a second, the multi interface can be woken by another thread.
bool perform(CURLM* multi, const std::stop_token& stop) {
    // Its destructor waits for a wake-up that is just running on another thread, so `multi` is not
    // touched after the return.
    const std::stop_callback wakeUp(stop, [multi] { curl_multi_wakeup(multi); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK) {
        if (running == 0) {
            int queued = 0;
            // There is one transfer, so the first message is its result. A 404 also ends with
            // CURLE_OK: the answer is complete, though not a success.
            const CURLMsg* message = curl_multi_info_read(multi, &queued);
            return message && message->data.result == CURLE_OK;
        }
        // A wake-up that comes between the stop check and this call is not lost: it makes the poll
        // return at once.
        if (curl_multi_poll(multi, nullptr, 0, kLongestPollMs, nullptr) != CURLM_OK) {
            break;
        }
    }
    return false;
}

} // namespace

HttpOutcome httpGet(const std::string& url, const HttpSink& sink, const std::stop_token& stop,
                    const HttpTimeouts& timeouts) {
    static const bool isCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!isCurlReady) {
        return {};
    }
    // Declared before `easy`, so that it is destroyed after it.
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    const std::unique_ptr<CURL, CurlDeleter> easy(curl_easy_init());
    if (!multi || !easy || !configure(easy.get(), url, sink, timeouts) ||
        curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
        return {};
    }
    const bool isComplete = perform(multi.get(), stop);
    long status = 0;
    // Read after a failure too: a body that the sink refused after a 200 gives an incomplete
    // outcome with status 200.
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), easy.get());
    return {isComplete, static_cast<int>(status)};
}

} // namespace engine
