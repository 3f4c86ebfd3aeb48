/// The mix-in with which a window, cell or service hears notifications and replies until it is destroyed.
#pragma once

#include "game/foundation/net/ZDataRequest.h"
#include "platform/core/Notifications.h"

#include <concepts>

namespace game {

/// The name of a notification; an action stands for the one that announces its replies.
struct Topic {
    Topic(ActionCode action) : name(notificationName(action)) {}
    template <ActionSet E>
    Topic(E action) : Topic(ActionCode(action)) {}
    template <std::convertible_to<std::string_view> Text>
    Topic(const Text& text) : name(std::string_view(text)) {}

    std::string name;
};

/// A handler is a lambda or a member function of the subclass, and takes as much as it needs.
class Listener : public virtual Trackable {
public:
    /// The handler takes nothing or the payload (`Object*`, which may be null).
    template <class Handler>
    void observe(const Topic& topic, Handler handler) {
        notifications().addObserver(this, topic.name, [call = bound(handler)](Object* payload) {
            if constexpr (std::is_invocable_v<decltype(call), Object*>) {
                call(payload);
            } else {
                call();
            }
        });
    }

    /// Hears every reply. The handler takes nothing, the reply (`DataView`) or the request (`ZDataRequest&`).
    template <class Handler>
    void onReply(const Topic& topic, Handler handler) {
        onOutcome(topic, handler, [](ZDataRequest&) { return true; });
    }

    template <class Handler>
    void onSuccess(const Topic& topic, Handler handler) {
        onOutcome(topic, handler, [](ZDataRequest& request) { return !request.isNotifyError(); });
    }

    /// The request layer shows the error itself, after the handler has run.
    template <class Handler>
    void onFailure(const Topic& topic, Handler handler) {
        onOutcome(topic, handler, [](ZDataRequest& request) { return request.isNotifyError(); });
    }

    /// Drops all of this listener's handlers for the topic.
    void stopObserving(const Topic& topic) { notifications().removeObserver(this, topic.name); }

private:
    template <class Handler>
    Handler bound(Handler handler) {
        return handler;
    }

    template <class Owner, class Result, class... Parameters>
    auto bound(Result (Owner::*method)(Parameters...)) {
        return [owner = static_cast<Owner*>(this), method](Parameters... values) { (owner->*method)(values...); };
    }

    template <class Handler>
    void onOutcome(const Topic& topic, Handler handler, bool (*wanted)(ZDataRequest&)) {
        observe(topic, [call = bound(handler), wanted](Object* payload) {
            auto* request = dynamic_cast<ZDataRequest*>(payload);
            if (!request || !wanted(*request)) {
                return;
            }
            if constexpr (std::is_invocable_v<decltype(call), ZDataRequest&>) {
                call(*request);
            } else if constexpr (std::is_invocable_v<decltype(call), DataView>) {
                call(DataView(request->getResult()));
            } else {
                call();
            }
        });
    }
};

} // namespace game
