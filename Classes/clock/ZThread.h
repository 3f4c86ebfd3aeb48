/// A worker thread that calls one operation of its target again and again. Nobody joins it.
#pragma once

#include "platform/core/Ref.h"

#include <atomic>
#include <type_traits>

namespace zolta {

/// Between two calls the thread sleeps for a millisecond and drains its autorelease pool. It keeps itself and its
/// target alive until it ends.
class ZThread : public engine::Object {
public:
    template <class T>
    using ActionOf = void (T::*)(ZThread* thread);
    using Action = ActionOf<engine::Object>;

    static constexpr int kUntilFinished = -1;

    /// Starts a thread that makes `loopCount` calls, or none but idles for 0. The caller need not keep the result,
    /// which is null when the target or the action is.
    template <class T>
    static engine::Ref<ZThread> createThreadAutoRelease(std::type_identity_t<T>* target, ActionOf<T> action,
                                                        int loopCount) {
        return start(target, static_cast<Action>(action), loopCount);
    }

    /// The body may be changed before `init`, and afterwards only from the thread itself.
    void setExecuteBody(engine::Object* target, Action action, int loopCount);
    void clearExecuteBody() { setExecuteBody(nullptr, nullptr, 0); }
    engine::Object* getTarget() const { return m_target; }
    Action getAction() const { return m_action; }
    int getLoopCount() const { return m_loopCount; }

    /// Starts the native thread; false, with a line in the log, when the system refuses.
    bool init();
    /// The thread ends after its current call. Any thread.
    void finish() { m_isFinished = true; }

    static void sleepWithMilliSeconds(long milliseconds);

private:
    static engine::Ref<ZThread> start(engine::Object* target, Action action, int loopCount);
    void mainLoop();

    engine::Ref<engine::Object> m_target;
    Action m_action = nullptr;
    int m_loopCount = 0;
    int m_count = 0;
    std::atomic<bool> m_isFinished{false};
};

} // namespace zolta
