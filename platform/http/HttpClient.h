/// Fetches URLs on a thread of its own and answers on the main thread.
#pragma once

#include "platform/core/BackgroundWork.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

/// Requests are GETs, served one at a time in the order of sending. Destroying a client breaks off the transfer in
/// flight, and the callbacks that have not run yet never do.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer body fails its request, since bodies are held in memory.
    static constexpr std::size_t kMaxBodySize = std::size_t{32} << 20;

    static HttpClient& getInstance();

    /// Main thread only. `callback` runs once, in a later frame, and is also destroyed on the main thread: a `Ref` that
    /// it captures keeps its target alive until the answer.
    void send(HttpRequest request, Callback callback);

private:
    using Callbacks = std::deque<Callback>;

    struct Job {
        HttpRequest request;
        BackgroundWork work;
    };

    void serve(const std::stop_token& stop);
    std::optional<Job> awaitJob(const std::stop_token& stop);

    /// In the order of their requests. Answers on their way to the main thread hold it weakly.
    const std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>();
    std::mutex m_mutex;
    std::condition_variable_any m_wakeUp;
    std::deque<Job> m_jobs;
    std::jthread m_worker; ///< Last, so that it ends before what it uses.
};

} // namespace engine
