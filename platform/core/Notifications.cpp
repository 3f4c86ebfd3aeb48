/*
 * Keeps a list of shared subscriptions per name and calls them in order on each post. A
 * subscription whose observer is null is dead: posts pass over it, and `drop` erases it.
 */
#include "platform/core/Notifications.h"

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace engine {

NotificationCenter& notifications() {
    return immortal<NotificationCenter>();
}

void NotificationCenter::addObserver(Trackable* observer, std::string_view name, Handler handler,
                                     const Object* onlyPayload) {
    Subscriptions& subscriptions = m_byName[std::string(name)];
    // A null observer matches just the dead entries, so this clears them out before the list
    // grows.
    drop(subscriptions, nullptr);
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{observer, std::move(handler), onlyPayload}));
}

void NotificationCenter::removeObserver(const Trackable* observer, std::string_view name) {
    if (const auto found = m_byName.find(name); found != m_byName.end()) {
        drop(found->second, observer);
    }
}

void NotificationCenter::post(std::string_view name, Ref<Object> payload) {
    const auto found = m_byName.find(name);
    if (found == m_byName.end()) {
        return;
    }
    // Handlers may change the list or the map, so the loop runs over a copy. The copy shares its
    // entries, so a removal made meanwhile still shows.
    const Subscriptions listeners = found->second;
    for (const auto& listener : listeners) {
        if (listener->observer && (!listener->onlyPayload || listener->onlyPayload == payload.get())) {
            const auto guard = keepAlive(listener->observer);
            shielded([&] { listener->handler(payload); });
        }
    }
}

/// Also drops the subscriptions of observers that are gone.
void NotificationCenter::drop(Subscriptions& subscriptions, const Trackable* observer) {
    for (const auto& entry : subscriptions) {
        if (entry->observer.get() == observer) {
            // Cleared before erasing, because a running post may hold this entry in its copy and
            // must find it dead.
            entry->observer = nullptr;
        }
    }
    std::erase_if(subscriptions, [](const auto& entry) { return !entry->observer; });
}

} // namespace engine
