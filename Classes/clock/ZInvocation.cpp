/*
 * Runs the stored callable or else the target's action, keeps the result and then marks the call
 * as ended.
 */
#include "Classes/clock/ZInvocation.h"

namespace zolta {

void ZInvocation::invoke() {
    if (m_work) {
        m_result = m_work();
    } else if (m_target && m_action) {
        m_result = (m_target.get()->*m_action)(m_command, m_param);
    }
    // The flag is set last, with release order, so a thread that sees it through `getIsEnd` also
    // sees the finished result.
    m_isEnd.store(true, std::memory_order_release);
}

bool ZInvocation::isSameCall(const ZInvocation& other) const {
    return m_action && m_action == other.m_action && m_target.get() == other.m_target.get();
}

} // namespace zolta
