/*
 * Runs an HTTP server on a thread of its own, answering from a table of routes that the test may
 * change meanwhile. The mutex in the shared state guards the routes, the noted requests and the
 * release counter. A request is matched under the lock, but its body is sent later, in two halves,
 * so that a transfer can be cut or held between them.
 */
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace test {

// Lives on the heap at a fixed address, which the request handler and the listener thread both
// keep.
struct LoopbackServer::State {
    // Without a body the route is a redirection. An empty body is still a body, and answers with
    // no content.
    struct Route {
        std::shared_ptr<const std::string> body;
        std::string redirection;
        Delivery delivery = Delivery::Whole;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // Noted before the lookup, so a 404 is listed too. The target keeps the query and the path
        // does not: "/a?x=1" is noted whole but looked up as "/a".
        requests.push_back(request.target);
        const auto found = routes.find(request.path);
        if (found == routes.end()) {
            response.status = 404;
        } else if (const Route& route = found->second; !route.body) {
            response.set_redirect(route.redirection);
        } else if (!route.body->empty()) {
            // The provider runs after the lock is gone, so it holds a copy of the route: serving
            // the path anew or removing it leaves a running transfer with its old body. `era` is
            // the release count at the time of the request.
            response.set_content_provider(
                route.body->size(), "application/octet-stream",
                [this, route, era = releases](std::size_t, std::size_t, auto& sink) { return send(route, era, sink); });
        }
    }

    bool send(const Route& route, int era, httplib::DataSink& sink) {
        const std::string& body = *route.body;
        // Five bytes go out as two and then three. Returning false ends the transfer short of the
        // announced length.
        const std::size_t half = body.size() / 2;
        if (!sink.write(body.data(), half) || route.delivery == Delivery::Cut) {
            return false;
        }
        if (route.delivery == Delivery::Held) {
            std::unique_lock lock(mutex);
            // Compares counts, so a release that comes between the request and this wait is not
            // lost: a request of era 3 goes on once the count is 4. `isClosing` frees those that
            // arrive after the last release.
            released.wait(lock, [&] { return releases != era || isClosing; });
        }
        return sink.write(body.data() + half, body.size() - half);
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable released;
    int releases = 0;
    bool isClosing = false;
    std::map<std::string, Route> routes;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    State& state = *m_state;
    state.server.Get(".*", std::bind_front(&State::answer, &state));
    // The system picks a free port, which `url` needs. Binding happens here and not on the thread,
    // so that a failure can be thrown to the caller.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    // A server that is not running yet would ignore `stop`.
    while (!state.server.is_running()) {
        std::this_thread::yield();
    }
}

// The inner block gives up the mutex before `release` locks it again. Held transfers must wake
// before the join, or the listener would wait for them without end.
LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(m_state->mutex);
        m_state->isClosing = true;
    }
    release();
    m_state->server.stop();
    m_state->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_state->port, path);
}

// Replaces the whole route, so an earlier redirection or delivery is gone and the delivery is
// Whole again.
void LoopbackServer::serve(const std::string& path, std::string body) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->routes[path] = {.body = std::make_shared<const std::string>(std::move(body))};
}

void LoopbackServer::redirect(const std::string& path, std::string target) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->routes[path] = {.redirection = std::move(target)};
}

void LoopbackServer::remove(const std::string& path) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->routes.erase(path);
}

// Throws std::out_of_range for a path that has no route. Transfers already under way keep the
// delivery they began with.
void LoopbackServer::setDelivery(const std::string& path, Delivery delivery) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->routes.at(path).delivery = delivery;
}

// With nothing held this only raises the count; a request that comes later is still held until the
// next call.
void LoopbackServer::release() {
    const std::scoped_lock lock(m_state->mutex);
    ++m_state->releases;
    m_state->released.notify_all();
}

std::vector<std::string> LoopbackServer::takeRequests() {
    const std::scoped_lock lock(m_state->mutex);
    return std::exchange(m_state->requests, {});
}

} // namespace test
