/*
 * Turns frame times into progress from 0 to 1 for timed actions.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace engine {

IntervalAction::IntervalAction(float duration) {
    m_duration = duration > 0 ? duration : 0;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

void IntervalAction::step(float dt) {
    if (!std::exchange(m_firstTick, false)) {
        m_elapsed += dt;
    }
    // A duration of 0 never reaches the division and gives 1; 0.5 of 2 seconds gives 0.25.
    update(m_elapsed < m_duration ? m_elapsed / m_duration : 1);
}

float IntervalAction::getOvershoot() const {
    return std::max(m_elapsed - m_duration, 0.0F);
}

} // namespace engine
