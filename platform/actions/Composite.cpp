/*
 * Runs actions inside other actions, driven in one of two ways. step() hands out frame time, and a
 * finished part gives back what it did not use through getOvershoot(), so no time is lost between
 * one part and the next. update() places the whole at a progress from an easing curve instead.
 */
#include "platform/actions/Composite.h"

#include <algorithm>

namespace engine {

Sequence::Sequence(std::vector<Ref<Action>> parts) : m_parts(std::move(parts)) {
    std::erase_if(m_parts, [](const Ref<Action>& part) { return !part; });
    for (const auto& part : m_parts) {
        m_duration += part->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
    m_firstTick = true;
    m_overshoot = 0;
    m_easedTime = 0;
    ++m_starts;
}

void Sequence::step(float dt) {
    const unsigned starts = m_starts;
    if (std::exchange(m_firstTick, false)) {
        dt = 0;
    }
    while (!isDone()) {
        Action& part = *m_parts[m_current];
        const bool fresh = !std::exchange(m_currentStarted, true);
        if (fresh) {
            part.startWithTarget(getTarget());
            part.step(0);
        }
        // A part that is done after its zero step uses no time, so dt passes to the next one
        // whole. If a 0.3 s step ends a part with 0.2 s left over, the next part starts and gets
        // 0.2 s at once.
        if (starts == m_starts && (!fresh || (dt > 0 && !part.isDone()))) {
            part.step(dt);
            dt = part.getOvershoot();
        }
        if (starts != m_starts || !part.isDone()) {
            return;
        }
        // Comes before stop(), so that a restart made from in there is not then moved past its
        // first part.
        ++m_current;
        m_currentStarted = false;
        part.stop();
    }
    m_overshoot = dt;
}

/// Under an easing curve a sequence only ever moves forwards.
void Sequence::update(float progress) {
    if (m_firstTick) {
        // Uses up the first tick, which would otherwise swallow the time given below.
        step(0);
    }
    // The extra second at the end lets the last part finish despite rounding in the sums.
    const float time = progress < 1 ? progress * m_duration : m_duration + 1;
    if (time > m_easedTime) {
        step(time - std::exchange(m_easedTime, time));
    }
}

Parallel::Parallel(std::vector<Ref<Action>> parts) {
    for (auto& part : parts) {
        if (part) {
            m_duration = std::max(m_duration, part->getDuration());
            m_parts.push_back({std::move(part)});
        }
    }
}

void Parallel::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (Part& part : m_parts) {
        part.done = false;
        part.action->startWithTarget(target);
    }
}

void Parallel::step(float dt) {
    m_overshoot = dt;
    for (Part& part : m_parts) {
        if (part.done) {
            continue;
        }
        part.action->step(dt);
        if (part.action->isDone()) {
            part.done = true;
            // The part that ends last leaves the least: leftovers of 0.08 and 0.03 s give 0.03.
            m_overshoot = std::min(m_overshoot, part.action->getOvershoot());
            part.action->stop();
        }
    }
}

void Parallel::update(float progress) {
    for (Part& part : m_parts) {
        const float duration = part.action->getDuration();
        // The longest parts get the raw progress, so a curve that swings past 1 or turns back
        // shows in them. Shorter ones get a final 1 once: with 2 s in all, a 0.5 s part is at 0.4
        // for progress 0.1 and done from 0.25.
        if (duration == m_duration && duration > 0) {
            part.action->update(progress);
        } else if (!part.done) {
            part.done = progress * m_duration >= duration || duration == 0;
            part.action->update(part.done ? 1 : progress * m_duration / duration);
        }
    }
}

bool Parallel::isDone() const {
    return std::ranges::all_of(m_parts, &Part::done);
}

void Forever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Forever::step(float dt) {
    m_inner->step(dt);
    if (!m_inner->isDone()) {
        return;
    }
    const float overshoot = m_inner->getOvershoot();
    m_inner->startWithTarget(getTarget());
    // An action that takes no time runs once a frame.
    if (m_inner->getDuration() > 0) {
        // A Sequence drops the time of its first step, so a zero step goes ahead of the overshoot.
        m_inner->step(0);
        m_inner->step(overshoot);
    }
}

// The base is initialised first, so the duration is read before `inner` is moved from. It must not
// be null.
Eased::Eased(Ref<Action> inner, std::function<float(float)> curve)
    : IntervalAction(inner->getDuration()), m_inner(std::move(inner)), m_curve(std::move(curve)) {}

void Eased::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

} // namespace engine
