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
    if (Entry* entry = find(m_timers, target, key)) {
        if (!entry->timing.delay) {
            entry->wait += timing.interval - entry->timing.interval;
        }
        entry->timing.interval = timing.interval;
        return;
    }
    Entry& entry = add(m_timers, target, key);
    entry.timing = timing;
    entry.wait = timing.delay.value_or(timing.interval);
    entry.call = std::move(call);
}

void Scheduler::scheduleOnce(Trackable* target, std::string_view key, float delay, std::function<void()> call) {
    schedule(target, key, {.delay = delay, .calls = 1}, std::move(call));
}

bool Scheduler::isScheduled(const Trackable* target, std::string_view key) const {
    return find(m_timers, target, key) != nullptr;
}

void Scheduler::unschedule(const Trackable* target, std::string_view key) {
    remove(m_timers, target, key);
}

void Scheduler::unscheduleAll(const Trackable* target) {
    remove(m_updates, target, std::nullopt);
    remove(m_timers, target, std::nullopt);
}

void Scheduler::scheduleUpdate(Object* target) {
    if (!find(m_updates, target, {})) {
        add(m_updates, target, {}).updated = target;
    }
}

void Scheduler::unscheduleUpdate(const Object* target) {
    remove(m_updates, target, std::nullopt);
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Scheduler::tick(float dt) {
    const std::size_t timerCount = m_timers.size();
    run(m_updates, m_updates.size(), dt);
    run(m_timers, timerCount, dt);
    runPosted();
}

Scheduler::Entry* Scheduler::find(const Entries& entries, const Trackable* target, std::string_view key) {
    const auto found = std::ranges::find_if(
        entries, [&](const auto& entry) { return entry && entry->target.get() == target && entry->key == key; });
    return found != entries.end() ? found->get() : nullptr;
}

Scheduler::Entry& Scheduler::add(Entries& entries, Trackable* target, std::string_view key) {
    auto* node = dynamic_cast<Node*>(target);
    if (node) {
        node->m_everScheduled = true;
    }
    return *entries.emplace_back(
        std::make_shared<Entry>(Entry{.identity = target, .target = target, .node = node, .key = std::string(key)}));
}

/// Leaves a gap, which the next walk closes: a walk may be under way, and a dropped call's captures may unschedule.
void Scheduler::remove(Entries& entries, const Trackable* target, std::optional<std::string_view> key) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] && entries[i]->identity == target && (!key || entries[i]->key == *key)) {
            const auto dropped = std::move(entries[i]);
        }
    }
}

void Scheduler::run(Entries& entries, std::size_t count, float dt) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Entry> entry = entries[i];
        if (!entry || !entry->target) {
            entries[i] = nullptr;
            continue;
        }
        if ((entry->node && entry->node->isPaused()) || (entry->wait -= dt) > kTolerance) {
            continue;
        }
        Timing& timing = entry->timing;
        entry->wait = std::max(entry->wait + timing.interval, 0.0F);
        timing.delay.reset();
        if (timing.calls && --*timing.calls <= 0) {
            entries[i] = nullptr;
        }
        const auto guard = keepAlive(entry->target);
        shielded([&] {
            if (entry->updated) {
                entry->updated->update(dt);
            } else {
                entry->call();
            }
        });
    }
    std::erase(entries, nullptr);
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_postedMutex);
        due.swap(m_posted);
    }
    for (const auto& work : due) {
        shielded(work);
    }
}

} // namespace engine
