/// The thread from which the scripted Java side delivers replies.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

class JavaThread {
public:
    JavaThread() = default;
    ~JavaThread();

    /// Runs `task` on the thread and waits for it, so that what it does belongs to a definite frame.
    void run(std::function<void()> task);

private:
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_task;
    bool m_isStopping = false;
    std::thread m_thread{&JavaThread::serve, this};
};

} // namespace desktop
