/// Fetches URLs on a thread of its own and answers on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string tag;
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false; ///< The whole body arrived, with status 200.
    int status = 0;         ///< 0 when no server answered.
    std::vector<std::uint8_t> body;
};

/// Requests are GETs, served one at a time in the order of sending.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer body fails its request, since bodies are held in memory.
    static constexpr std::size_t kMaxBodySize = std::size_t{32} << 20;

    static HttpClient& get();

    HttpClient() = default;
    /// Breaks off the transfer in flight. Callbacks that have not run yet never do.
    ~HttpClient();

    /// Main thread only. `callback` runs once, in a later frame, and is also destroyed on the main thread: a `Ref` that
    /// it captures keeps its target alive until the answer.
    void send(HttpRequest request, Callback callback);

private:
    using Callbacks = std::deque<Callback>;

    void serve();
    HttpResponse fetch(HttpRequest request) const;

    /// In the order of their requests. Answers on their way to the main thread hold it weakly.
    const std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>();
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<HttpRequest> m_requests;
    std::atomic<bool> m_stopping = false;
    std::thread m_worker;
};

} // namespace engine
