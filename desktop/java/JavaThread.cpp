/*
 * One worker thread takes tasks through a single slot: run() fills it and blocks until serve() has
 * executed the task and emptied it.
 */
#include "desktop/java/JavaThread.h"

namespace desktop {

JavaThread::~JavaThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_isStopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void JavaThread::run(std::function<void()> task) {
    std::unique_lock lock(m_mutex);
    m_task = std::move(task);
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_task; });
}

void JavaThread::serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_task || m_isStopping; });
        if (m_isStopping) {
            return;
        }
        // The mutex is held while the task executes, so a task must not call run() itself.
        m_task();
        m_task = nullptr;
        m_changed.notify_all();
    }
}

} // namespace desktop
