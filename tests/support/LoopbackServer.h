/// A real HTTP server on 127.0.0.1 that lives as long as the object, and misbehaves on request.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

/// Paths begin with "/". Any path that is not served answers 404.
class LoopbackServer {
public:
    enum class Delivery {
        Whole,
        Cut,  ///< The connection closes after half of the body.
        Held, ///< Half of the body, then silence until `release`.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// An address on which nothing listens.
    static std::string refusingUrl() { return "http://127.0.0.1:1/nobody"; }
    std::string url(const std::string& path) const;

    void serve(const std::string& path, std::string body);
    void redirect(const std::string& path, std::string target);
    void remove(const std::string& path);
    /// Changes how a path that is served is delivered, until it is served anew.
    void setDelivery(const std::string& path, Delivery delivery);
    /// Lets the transfers that are held right now go on.
    void release();

    /// The paths asked for since the last call, each with its query.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace test
