/*
 * Takes requests on the main thread, runs them one after another on a worker and posts each answer
 * back through the scheduler. Jobs cross between the threads under the mutex, while the callbacks
 * stay behind in a deque that the worker never opens. Answer and callback are matched by order
 * alone, so both queues must stay first in, first out.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/HttpGet.h"
#include "platform/scene/Scheduler.h"

namespace engine {
namespace {

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop) {
    HttpResponse response{request};
    const auto append = [&body = response.body](std::string_view piece) {
        // A body of exactly kMaxBodySize still passes. One byte more breaks the transfer off, and
        // the pieces taken so far stay in the response.
        if (body.size() + piece.size() > HttpClient::kMaxBodySize) {
            return false;
        }
        body.insert(body.end(), piece.begin(), piece.end());
        return true;
    };
    const HttpOutcome outcome = httpGet(request.url, append, stop);
    response.succeeded = outcome.succeeded();
    response.status = outcome.status;
    return response;
}

} // namespace

HttpClient& HttpClient::getInstance() {
    // Not immortal: its thread must not run on while the process exits.
    static HttpClient instance;
    return instance;
}

void HttpClient::send(HttpRequest request, Callback callback) {
    m_callbacks->push_back(std::move(callback));
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back({std::move(request), BackgroundWork()});
    }
    m_wakeUp.notify_one();
    if (!m_worker.joinable()) {
        m_worker = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }
}

void HttpClient::serve(const std::stop_token& stop) {
    while (const auto job = awaitJob(stop)) {
        // The capture runs fetch() right here on the worker, so post() is reached only after the
        // transfer has ended.
        scheduler().post([waiting = std::weak_ptr(m_callbacks), response = fetch(job->request, stop)] {
            if (const auto callbacks = waiting.lock()) {
                // Taken out of the queue before it runs, so that a callback may call send()
                // itself.
                const Callback callback = std::move(callbacks->front());
                callbacks->pop_front();
                if (callback) {
                    callback(response);
                }
            }
        });
    }
}

std::optional<HttpClient::Job> HttpClient::awaitJob(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_wakeUp.wait(lock, stop, [this] { return !m_jobs.empty(); });
    // A stop wins over jobs that still wait; they are dropped unserved.
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

} // namespace engine
