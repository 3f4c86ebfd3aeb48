/// Calls that come every frame, at intervals or once, and work that other threads hand to the main thread.
#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

/// A call is known by its target and key. It ends when the target is destroyed, and waits while the target is a paused
/// node. A call may schedule and unschedule; what it schedules does not run in the same frame.
class Scheduler {
public:
    struct Timing {
        float interval = 0;
        /// The wait for the first call, when that is not the interval.
        std::optional<float> delay;
        /// The number of calls, when they do not go on for ever.
        std::optional<int> calls;
    };

    /// Scheduling a key that is scheduled only changes its interval.
    void schedule(Trackable* target, std::string_view key, Timing timing, std::function<void()> call);
    void scheduleOnce(Trackable* target, std::string_view key, float delay, std::function<void()> call);
    void unschedule(const Trackable* target, std::string_view key);
    void unscheduleAll(const Trackable* target);

    /// Calls the target's `update` every frame, before the timed calls.
    void scheduleUpdate(Object* target);
    void unscheduleUpdate(const Object* target);

    /// Runs `work` on the main thread in the next frame. This alone may be called from any thread.
    void post(std::function<void()> work);

    void tick(float dt);

private:
    struct Entry {
        /// The address outlives the link, so that a destructor can still unschedule.
        const Trackable* identity;
        Weak<Trackable> target;
        const Node* node;
        Object* updated = nullptr;
        std::string key;
        Timing timing;
        float wait = 0;
        std::function<void()> call;
        /// Unscheduled: the next walk drops it.
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    enum class Kind { Update, Timer };

    Entry* find(Kind kind, const Trackable* target, std::string_view key) const;
    Entry& add(Kind kind, Trackable* target, std::string_view key);
    /// Of that kind, or of both when there is none; with that key, or with any when there is none.
    void remove(std::optional<Kind> kind, const Trackable* target, std::optional<std::string_view> key);
    void run(Entries& entries, std::size_t count, float dt);
    void forgetEndedTargets();
    void runPosted();

    Entries m_updates;
    Entries m_timers;
    /// Each target's entries, so that a target finds its own without a walk through everyone's.
    std::unordered_map<const Trackable*, std::vector<std::weak_ptr<Entry>>> m_byTarget;
    /// The entry whose call or update is running.
    const Entry* m_calling = nullptr;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

Scheduler& scheduler();

} // namespace engine
