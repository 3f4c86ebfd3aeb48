/// Named notifications, delivered at once and in the order of registration. Main thread only.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/StringMap.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Handlers may post, observe, stop observing and destroy observers. One that is added during a post does not hear
/// that post; one that is removed during it is not called any more.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    /// Lasts until it is removed or the observer is destroyed. Every call adds a handler, also for a name that the
    /// observer already has. With `onlyPayload`, only posts of that object are heard.
    void addObserver(Trackable* observer, std::string_view name, Handler handler, const Object* onlyPayload = nullptr);
    void removeObserver(const Trackable* observer, std::string_view name);

    void post(std::string_view name, Ref<Object> payload = nullptr);

private:
    struct Subscription {
        Weak<Trackable> observer;
        Handler handler;
        const Object* onlyPayload;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    static void drop(Subscriptions& subscriptions, const Trackable* observer);

    StringMap<Subscriptions> m_byName;
};

NotificationCenter& notifications();

} // namespace engine
