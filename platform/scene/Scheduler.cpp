/*
 * Runs what is due on each tick: first the updates, then the timers, then the posted work. The two
 * lists own their entries, while `m_byTarget` holds weak links for finding them by target.
 * Unscheduling only marks an entry, and `run` clears its slot later, so that a call may change the
 * schedule during a walk. Only the posted work is guarded by a lock.
 */
#include "platform/scene/Scheduler.h"

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty steps of 1/30 s make a second, although their floats add up to a little less.
constexpr float kTolerance = 1e-4F;

} // namespace

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

void Scheduler::schedule(Trackable* target, std::string_view key, Timing timing, std::function<void()> call) {
    if (Entry* entry = find(Kind::Timer, target, key)) {
        // Without a first delay still to run, the time already waited counts: with 0.5 s left of
        // 2, a new interval of 3 leaves 1.5. A running first delay stays as it is. The new call
        // and count are dropped.
        if (!entry->timing.delay) {
            entry->wait += timing.interval - entry->timing.interval;
        }
        entry->timing.interval = timing.interval;
        return;
    }
    Entry& entry = add(Kind::Timer, target, key);
    entry.timing = timing;
    entry.wait = timing.delay.value_or(timing.interval);
    entry.call = std::move(call);
}

void Scheduler::scheduleOnce(Trackable* target, std::string_view key, float delay, std::function<void()> call) {
    schedule(target, key, {.delay = delay, .calls = 1}, std::move(call));
}

void Scheduler::unschedule(const Trackable* target, std::string_view key) {
    remove(Kind::Timer, target, key);
}

void Scheduler::unscheduleAll(const Trackable* target) {
    remove(std::nullopt, target, std::nullopt);
}

void Scheduler::scheduleUpdate(Object* target) {
    if (!find(Kind::Update, target, {})) {
        add(Kind::Update, target, {}).updated = target;
    }
}

void Scheduler::unscheduleUpdate(const Object* target) {
    remove(Kind::Update, target, std::nullopt);
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Scheduler::tick(float dt) {
    // Counted before the updates run, so that a timer which an update adds waits for the next
    // tick.
    const std::size_t timerCount = m_timers.size();
    run(m_updates, m_updates.size(), dt);
    run(m_timers, timerCount, dt);
    runPosted();
}

Scheduler::Entry* Scheduler::find(Kind kind, const Trackable* target, std::string_view key) const {
    const auto own = m_byTarget.find(target);
    if (own == m_byTarget.end()) {
        return nullptr;
    }
    for (const auto& link : own->second) {
        const auto entry = link.lock();
        // The map's key is a bare address, which a new object may get after the old one ended. The
        // old entry's weak target is null by then and does not match.
        if (entry && !entry->removed && (entry->updated != nullptr) == (kind == Kind::Update) &&
            entry->target.get() == target && entry->key == key) {
            return entry.get();
        }
    }
    return nullptr;
}

Scheduler::Entry& Scheduler::add(Kind kind, Trackable* target, std::string_view key) {
    auto* node = dynamic_cast<Node*>(target);
    if (node) {
        node->m_details->everScheduled = true;
    }
    const auto& entry = (kind == Kind::Update ? m_updates : m_timers)
                            .emplace_back(std::make_shared<Entry>(
                                Entry{.identity = target, .target = target, .node = node, .key = std::string(key)}));
    auto& own = m_byTarget[target];
    // Links of finished entries go here, so that a target which schedules again and again does not
    // gather them.
    std::erase_if(own, [](const auto& link) { return link.expired(); });
    own.push_back(entry);
    return *entry;
}

/// Leaves the entry in its list, which the next walk closes: a walk may be under way, and a dropped call's captures
/// may unschedule.
void Scheduler::remove(std::optional<Kind> kind, const Trackable* target, std::optional<std::string_view> key) {
    const auto own = m_byTarget.find(target);
    if (own == m_byTarget.end()) {
        return;
    }
    std::vector<std::function<void()>> dropped;
    for (const auto& link : own->second) {
        const auto entry = link.lock();
        if (entry && !entry->removed && (!kind || (entry->updated != nullptr) == (*kind == Kind::Update)) &&
            (!key || entry->key == *key)) {
            entry->removed = true;
            // A call that unschedules itself is still running, and goes when it returns.
            if (entry.get() != m_calling) {
                dropped.push_back(std::move(entry->call));
            }
        }
    }
    if (!kind && !key) {
        m_byTarget.erase(own);
    }
    // Only now, as the captures may schedule for the same target.
    dropped.clear();
}

void Scheduler::run(Entries& entries, std::size_t count, float dt) {
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, as a call may grow the list and move its storage, and the slot may be cleared
        // while the entry is in use.
        const std::shared_ptr<Entry> entry = entries[i];
        if (!entry || entry->removed || !entry->target) {
            entries[i] = nullptr;
            continue;
        }
        // While a node is paused the subtraction is skipped, so its wait stands still.
        if ((entry->node && entry->node->isPaused()) || (entry->wait -= dt) > kTolerance) {
            continue;
        }
        Timing& timing = entry->timing;
        // The overshoot shortens the next wait: at interval 0.5, steps of 0.2 end at -0.1 and
        // leave 0.4. A single step of 2 would leave -1, which becomes 0: missed calls are not made
        // up in a burst.
        entry->wait = std::max(entry->wait + timing.interval, 0.0F);
        timing.delay.reset();
        if (timing.calls && --*timing.calls <= 0) {
            // Marked before the last call runs, so that this call can schedule its own key anew.
            entry->removed = true;
            entries[i] = nullptr;
        }
        const auto guard = keepAlive(entry->target);
        const Entry* outerCall = std::exchange(m_calling, entry.get());
        shielded([&] {
            if (entry->updated) {
                entry->updated->update(dt);
            } else {
                entry->call();
            }
        });
        m_calling = outerCall;
        if (entry->removed) {
            entries[i] = nullptr;
        }
    }
    std::erase(entries, nullptr);
    forgetEndedTargets();
}

/// Targets that ended without unscheduling leave empty lists behind; they go once there are many.
void Scheduler::forgetEndedTargets() {
    constexpr std::size_t kSlack = 64;
    // With 10 entries in the two lists, the sweep starts at 85 targets.
    if (m_byTarget.size() <= 2 * (m_updates.size() + m_timers.size()) + kSlack) {
        return;
    }
    std::erase_if(m_byTarget, [](const auto& own) {
        return std::ranges::all_of(own.second, [](const auto& link) { return link.expired(); });
    });
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_postedMutex);
        // Taken out under the lock but run without it, so that work may itself post; what it posts
        // waits for the next tick.
        due.swap(m_posted);
    }
    for (const auto& work : due) {
        shielded(work);
    }
}

} // namespace engine
