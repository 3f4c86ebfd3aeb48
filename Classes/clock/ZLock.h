/// The framework's recursive mutex and its scope guard: `const ZSmartLock guard(m_lock);`.
#pragma once

#include <mutex>

namespace zolta {

using ZLock = std::recursive_mutex;
using ZSmartLock = std::lock_guard<ZLock>;

} // namespace zolta
