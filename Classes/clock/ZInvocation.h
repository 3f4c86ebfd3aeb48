/// A call that is handed to the main thread through `ZTimerManager`.
#pragma once

#include "platform/core/Ref.h"

#include <atomic>
#include <functional>
#include <type_traits>

namespace zolta {

/// Keeps its target, its parameter and its result alive. On a thread whose pool is never drained, such as one of the
/// Java side, use `make<ZInvocation>(...)` rather than `create`.
class ZInvocation : public engine::Object {
public:
    template <class T>
    using ActionOf = engine::Object* (T::*)(int command, engine::Object* param);
    using Action = ActionOf<engine::Object>;
    using Work = std::function<engine::Ref<engine::Object>()>;

    template <class T>
    ZInvocation(std::type_identity_t<T>* target, ActionOf<T> action, int command = 0, engine::Object* param = nullptr,
                float delay = 0)
        : m_target(target), m_action(static_cast<Action>(action)), m_command(command), m_param(param), m_delay(delay) {}

    /// Any callable, which returns an object or nothing. It never replaces a queued invocation, nor is it replaced.
    template <std::invocable Callable>
    explicit ZInvocation(Callable callable, float delay = 0) : m_delay(delay) {
        if constexpr (std::is_void_v<std::invoke_result_t<Callable>>) {
            m_work = [callable = std::move(callable)]() mutable {
                callable();
                return nullptr;
            };
        } else {
            m_work = std::move(callable);
        }
    }

    template <class T>
    static ZInvocation* create(std::type_identity_t<T>* target, ActionOf<T> action, int command, engine::Object* param,
                               float delay) {
        return engine::create<ZInvocation>(target, action, command, param, delay);
    }

    void invoke();

    /// Whether both call the same operation of the same target, whatever their arguments.
    bool isSameCall(const ZInvocation& other) const;

    engine::Object* getTarget() const { return m_target; }
    Action getAction() const { return m_action; }
    int getCommand() const { return m_command; }
    engine::Object* getParam() const { return m_param; }
    float getDelay() const { return m_delay; }
    void setDelay(float seconds) { m_delay = seconds; }

    /// These two may be asked from any thread. The result is null until the invocation has ended.
    bool getIsEnd() const { return m_isEnd.load(std::memory_order_acquire); }
    engine::Object* getResult() const { return getIsEnd() ? m_result.get() : nullptr; }

private:
    engine::Ref<engine::Object> m_target;
    Action m_action = nullptr;
    int m_command = 0;
    engine::Ref<engine::Object> m_param;
    Work m_work;
    float m_delay;
    engine::Ref<engine::Object> m_result;
    std::atomic<bool> m_isEnd{false};
};

} // namespace zolta
