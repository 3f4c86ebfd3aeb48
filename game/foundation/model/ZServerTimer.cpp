/*
 * Shows a countdown to a server time on a label and calls back once when it runs out. Each update
 * works the remainder out anew from the server's clock, so a corrected clock takes effect at once.
 */
#include "game/foundation/model/ZServerTimer.h"

#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Log.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <utility>

namespace game {

// The added second delays zero until one second after the end; it is added in 64 bits, so the
// largest int does not overflow.
ZServerTimer::ZServerTimer(int end, std::string_view format, ZTimerType type, Callback callback)
    : m_end(std::int64_t{end} + 1), m_format(format), m_type(type), m_callback(std::move(callback)) {}

ZServerTimer* ZServerTimer::create(int end, std::string_view format, ZTimerType type, Callback callback) {
    return engine::create<ZServerTimer>(end, format, type, std::move(callback));
}

void ZServerTimer::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Earlier timers on the target go first. This one takes the tag only afterwards, or the loop
    // would stop it too.
    while (target->getActionByTag(kTag)) {
        target->stopActionByTag(kTag);
    }
    setTag(kTag);
}

void ZServerTimer::update(float /*progress*/) {
    const std::int64_t left = std::max<std::int64_t>(m_end - ZGameTime::getServerTime(), 0);
    auto* label = dynamic_cast<Label*>(getTarget());
    if (ENGINE_CHECK(label, "a server timer runs on a label")) {
        label->setString(formatChecked(m_format, describe(left)));
    }
    if (left == 0 && !m_done) {
        m_done = true;
        // Moved into a local, the callback outlives a timer that it releases itself.
        if (const Callback callback = std::exchange(m_callback, nullptr)) {
            callback();
        }
    }
}

// 93784 seconds give 1, 2, 3 and 4 as Days, but "26:03:04" as Clock, whose hours run past 24.
std::string ZServerTimer::describe(std::int64_t seconds) const {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    switch (m_type) {
    case ZTimerType::Days:
        return text("ZCOM_TIMER_DAY", hours / 24, hours % 24, minutes % 60, seconds % 60);
    case ZTimerType::Clock:
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, seconds % 60);
    }
    return {};
}

} // namespace game
