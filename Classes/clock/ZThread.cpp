/*
 * Runs a target's action repeatedly on a detached thread, until the loop count is used up or
 * `finish` is called.
 */
#include "Classes/clock/ZThread.h"

#include "platform/core/AutoreleasePool.h"
#include "platform/core/Log.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace zolta {

engine::Ref<ZThread> ZThread::start(engine::Object* target, Action action, int loopCount) {
    if (!ENGINE_CHECK(target && action, "createThreadAutoRelease the params must be not NULL.")) {
        return nullptr;
    }
    auto thread = engine::make<ZThread>();
    // The body has to be in place before `init`, because the new thread reads these fields without
    // a lock.
    thread->setExecuteBody(target, action, loopCount);
    thread->init();
    return thread;
}

void ZThread::setExecuteBody(engine::Object* target, Action action, int loopCount) {
    m_target = target;
    m_action = action;
    m_loopCount = loopCount;
    m_count = 0;
}

bool ZThread::init() {
    m_isFinished = false;
    try {
        // The thread's function holds a reference to this object, which therefore outlives the
        // caller's own reference.
        std::thread([self = engine::Ref(this)] { self->mainLoop(); }).detach();
    } catch (const std::system_error& error) {
        engine::logError("cannot start a worker thread: {}", error.what());
        return false;
    }
    return true;
}

void ZThread::mainLoop() {
    engine::AutoreleasePool pool;
    while (!m_isFinished) {
        // A negative count has no limit. With a count of 0 or a cleared body the thread makes no
        // calls, but it goes on sleeping until `finish`.
        if ((m_loopCount < 0 || m_count < m_loopCount) && m_target && m_action) {
            // The action may replace or clear the body, so a reference of its own keeps the target
            // alive through the call.
            const engine::Ref target = m_target;
            (target.get()->*m_action)(this);
            if (m_loopCount > 0 && ++m_count >= m_loopCount) {
                return;
            }
        }
        sleepWithMilliSeconds(1);
        pool.drain();
    }
}

void ZThread::sleepWithMilliSeconds(long milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace zolta
